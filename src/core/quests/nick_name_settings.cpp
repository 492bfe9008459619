/*
 * Looks up the player's title by level, fills in the points for the titles, and prepares the
 * window that announces a new one. The level in PlayerInfo serves as an index into nicknames, and
 * the lookups go through Level, which keeps it in range. The window shows the next title and then
 * raises the saved level itself, so each activation moves the player on until the last index.
 */
#include "core/quests/nick_name_settings.h"

#include <algorithm>
#include <fstream>

#include "core/storage/player_info.h"
#include "core/text/display_text.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(NickNameSettings)
KOLVAR_COMPONENT(NewNicknameWindow, WindowBase)

void NickNameSettings::CheckContent() {
  // Level relies on this: for an empty list the upper bound of its clamp would be -1, below the
  // lower one.
  if (nicknames.empty()) throw DataError("there must be a level title");
}

int NickNameSettings::Level() const {
  const int level = PlayerInfo::Instance->MyUser.Level;
  return std::clamp(level, 0, static_cast<int>(nicknames.size()) - 1);
}

const NickName& NickNameSettings::CurrentNickname() const { return nicknames[Level()]; }

const NickName& NickNameSettings::NextNickname() const {
  const int next = Level() + 1;
  return next < std::ssize(nicknames) ? nicknames[next] : lastNickname;
}

int NickNameSettings::PointsNeededToNextNickname() const {
  const int next = Level() + 1;
  // The -1 tells the caller that no further title exists, as real point values start at 0.
  return next < std::ssize(nicknames) ? nicknames[next].points : -1;
}

bool NickNameSettings::IsLastLevel() const {
  return PlayerInfo::Instance->MyUser.Level >= std::ssize(nicknames);
}

void NickNameSettings::calculate() {
  for (int i = 0; i < std::ssize(nicknames); ++i) {
    // Builds on the entry before, so the loop must run upwards. With firstLevelUpPoints at 10 the
    // totals are 0, 10, 22 and 36, the steps growing by 2.
    nicknames[i].points = i == 0 ? 0 : nicknames[i - 1].points + firstLevelUpPoints + 2 * (i - 1);
  }
}

void NickNameSettings::import(const std::filesystem::path& file) {
  std::ifstream lines(file);
  nicknames.clear();
  int points = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!Trim(line).empty()) nicknames.push_back({ToDisplayText(std::string(Trim(line))), points});
    // The first title costs 0, the second firstLevelUpPoints, and later ones half as much again,
    // rounded down: 0, 10, 15, 22 for a start of 10.
    points = points == 0 ? firstLevelUpPoints : static_cast<int>(points * 1.5f);
  }
  Log::Info("{} nicknames imported.", nicknames.size());
}

void NewNicknameWindow::Activating() {
  const NickNameSettings& titles = *NickNameSettings::Instance;
  // A reference, so the changes below go straight into the player's data.
  auto& level = PlayerInfo::Instance->MyUser.Level;
  if (!HasIndex(titles.nicknames, level)) level = titles.Level();  // A save from a longer list.
  const int reaching = level + 1;
  // Looks for an exact match with the new level, and the first entry wins if several share it.
  const auto newcomer = std::ranges::find(Passengers, reaching, &PasserClassLevel::MinLevel);
  const bool has_newcomer = newcomer != Passengers.end();
  NewPassengerObj->SetActive(has_newcomer);
  RTPos->SetOffset(has_newcomer ? NewPassengerPos : DefultPos);
  if (has_newcomer) {
    PassengerImg->sprite = newcomer->MySprite;
    Log::Info("{}:{}", reaching, newcomer - Passengers.begin());
    Log::Info("{}", newcomer->Name);
  }

  // Must be read before the level goes up, since NextNickname works from the saved level and would
  // otherwise skip a title.
  nicknameText->text = titles.NextNickname().title;
  // Stops at the last index: with five titles, level 3 becomes 4 and then stays 4.
  if (level < std::ssize(titles.nicknames) - 1) level += 1;
}

}  // namespace kolvar
