/*
 * Builds the repeated quest list, restores the three slots and the daily quest from preferences,
 * and replaces quests once they are finished. Slots hold positions in `realQuests`, and progress
 * lives in the quest entries themselves, so the list has to exist before any slot is loaded.
 * Finishing a quest does not replace it: it stays in its slot until `MakeNewQuests` draws another.
 * Draws walk the list in a circle from `maxQuestIndex`, passing over quests that are held,
 * switched off or too like an unfinished one.
 */
#include "core/quests/quest_manager.h"

#include <algorithm>

#include "core/quests/quest_settings.h"
#include "core/storage/coin_system.h"
#include "core/storage/user_data.h"
#include "core/text/math_helper.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/prefs.h"

namespace kolvar {

KOLVAR_COMPONENT(QuestManager)

namespace {

constexpr char kDailyPositionKey[] = "qcurrentDailyQuestIndex";
constexpr char kDailyProgressKey[] = "qvcurrentDailyQuestIndex";

// Copy 0 keeps the authored value. With growth 1.5, cap 4 and value 100, copy 1 gives 150, copy 2
// gives 300, and copy 3 gives 400 because 4.5 is held to 4. Fractions are cut off, not rounded.
int Scaled(int value, int copy, float growth, float cap) {
  return copy == 0 ? value : static_cast<int>(std::min(copy * growth, cap) * value);
}

/// Anything below 0, or not a number, reads as 0.
float LoadProgress(std::string_view key) { return std::max(0.f, Prefs::GetFloat(key)); }

/// Fills items such as "{0,5}" (a width), "{0:N0}" (grouped) and "{0:000}" (padded with zeros).
std::string FillFormattedTarget(std::string text, int target) {
  // Each pass replaces one whole item with plain digits, so the search moves towards its end; an
  // item with no closing brace stops it.
  for (size_t open; (open = text.find("{0")) != text.npos && text.find('}', open) != text.npos;) {
    const size_t length = text.find('}', open) - open;
    const std::vector<std::string> parts = Split(text.substr(open, length), ':');
    const std::string style = parts.size() > 1 ? parts[1] : "";
    // For "{0}" the last piece is "{0", which is no number, so the width falls back to 0. A
    // negative width aligns to the left.
    const int width = ParseInt(Split(parts[0], ',').back()).value_or(0);

    const std::string number = style.starts_with('N')
                                   ? MathHelper::GetStringWithComma(target)
                                   : Format("{:0{}}", target, std::ranges::count(style, '0'));
    text.replace(open, length + 1,
                 Format(width < 0 ? "{:<{}}" : "{:>{}}", number, std::abs(width)));
  }
  return text;
}

}  // namespace

void QuestManager::CheckContent() {
  // `LoadSlots` relies on this minimum: with fewer than three positions its search for a free
  // quest could not fill every slot.
  if (DailyQuests.empty() || std::ssize(quests) * repeatQuestsTimes < kSlotCount) {
    throw DataError("there must be a daily quest, and a quest for every slot");
  }
}

void QuestManager::OnCreate() {
  Instance = this;
  BuildList();
  if (!(KOLVAR_DEBUG_KEYS && testMode)) LoadSlots();
  // Starting from the furthest held position makes the next draw go on past all three slots.
  maxQuestIndex = std::ranges::max(currentQuestIndexes);
  LoadDailyQuest();
  isLoaded = true;
}

void QuestManager::OnStart() {
  if (const int owed = UserData::GetInt(kCoinsOwedKey); owed > 0) {
    Log::Info("Paying {} coins of quests finished before the game closed", owed);
    CoinSystem::Instance->AddCoin(owed, true);
    UserData::SetInt(kCoinsOwedKey, 0);
  }

  bool any_switched_off = false;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!IsSwitchedOff(Item(slot))) continue;
    // Marking the quest finished is what makes `MakeNewQuests` replace it; no done event is
    // raised, so no notice appears.
    Item(slot).Finish();
    any_switched_off = true;
  }
  if (any_switched_off) MakeNewQuests();
}

void QuestManager::BuildList() {
  realQuests.clear();
  for (int copy = 0; copy < repeatQuestsTimes; ++copy) {
    // Taken by value, so scaling never touches the authored quest and each copy grows from the
    // same base. A quest without a target throws at `param.at(0)`.
    for (Quest quest : quests) {
      int& target = quest.param.at(0);
      target = settings->isOneGameRoundQuest[quest.type]
                   ? Scaled(target, copy, singleRoundParamsMultiply, singleRoundMaxMultiply)
                   : Scaled(target, copy, paramsMultiply, paramsMaxMultiply);
      quest.xp = Scaled(quest.xp, copy, scoreMultiply, scoreMaxMultiply);
      realQuests.push_back(std::move(quest));
    }
  }
}

void QuestManager::LoadSlots() {
  constexpr int kEmpty = -1;
  // All slots are emptied first, so that `IsQuestActive` below sees only positions already
  // restored and can turn down a duplicate.
  currentQuestIndexes.fill(kEmpty);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A slot with nothing saved starts at its own number, so a new device gets quests 0, 1 and 2.
    const int position = Prefs::GetInt(PositionKey(slot), slot);
    if (HasIndex(realQuests, position) && !IsQuestActive(position)) {
      currentQuestIndexes[slot] = position;
      Item(slot).SetProgressFloat(LoadProgress(ProgressKey(slot)));
    } else {
      Log::Warning("currentQuestIndexes: {}", position);
    }
  }

  // A slot that was saved wrongly gets the first quest that is free.
  for (int free = 0; int& position : currentQuestIndexes) {
    while (IsQuestActive(free)) ++free;
    // Saved positions 0, 0, 2 arrive here as 0, -1, 2 and become 0, 1, 2. The position counts as
    // active once written, so the next empty slot moves past it.
    if (position == kEmpty) position = free;
  }
}

void QuestManager::LoadDailyQuest() {
  const int position = Prefs::GetInt(kDailyPositionKey);
  // A position outside the list leaves the daily index as it was, and the stored progress is not
  // applied.
  if (!HasIndex(DailyQuests, position)) return Log::Warning("currentDailyQuestIndex: {}", position);
  currentDailyQuestIndex = position;
  DailyQuest().SetProgressFloat(LoadProgress(kDailyProgressKey));
}

void QuestManager::Save() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Prefs::SetInt(PositionKey(slot), currentQuestIndexes[slot]);
    Prefs::SetFloat(ProgressKey(slot), Item(slot).ProgressFloat());
  }
  Prefs::SetInt(kDailyPositionKey, currentDailyQuestIndex);
  Prefs::SetFloat(kDailyProgressKey, DailyQuest().ProgressFloat());
}

Quest& QuestManager::Item(int slot) {
  if (!HasIndex(currentQuestIndexes, slot)) throw std::out_of_range(Format("index:{}", slot));
  return realQuests.at(currentQuestIndexes[slot]);
}

std::array<Quest*, QuestManager::kSlotCount + 1> QuestManager::ActiveQuests() {
  // The slots are written out by hand, so a larger `kSlotCount` needs more entries here; otherwise
  // the array would end in a null pointer.
  return {&Item(0), &Item(1), &Item(2), &DailyQuest()};
}

bool QuestManager::IsQuestActive(int position) const {
  return std::ranges::count(currentQuestIndexes, position) > 0;
}

bool QuestManager::IsThisTyppeOfQuestActiveNow(QuestType type) {
  return std::ranges::any_of(currentQuestIndexes,
                             [&](int position) { return realQuests[position].type == type; });
}

bool QuestManager::HasCompletedQuest() {
  return std::ranges::any_of(currentQuestIndexes,
                             [&](int position) { return realQuests[position].Finished(); });
}

bool QuestManager::IsSwitchedOff(const Quest& quest) const {
  return quest.isNotAvailable || settings->IsNotAvailable[quest.type];
}

std::string QuestManager::GetQuestDescText(const Quest& quest) const {
  const std::string text = translator->GetQuestDescText(quest, *settings);
  // The check on `param` comes first because `Target` throws on an empty list.
  return quest.param.empty() ? text : FillFormattedTarget(text, quest.Target());
}

void QuestManager::MakeNewQuests() {
  if (!HasCompletedQuest()) return;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (Item(slot).Finished()) DrawInto(slot);
  }
  Save();
}

void QuestManager::DrawInto(int slot) {
  const int count = static_cast<int>(realQuests.size());
  for (int tries = 0; tries < count; ++tries) {
    // Wraps at the end: with 10 quests, position 9 is followed by 0. All slots share this counter,
    // so two draws in a row don't test the same position first.
    maxQuestIndex = (maxQuestIndex + 1) % count;
    if (CanDraw(maxQuestIndex)) {
      currentQuestIndexes[slot] = maxQuestIndex;
      break;
    }
  }
  // After a whole lap with nothing to draw, the slot plays its old quest again.
  Item(slot).Reset();
}

bool QuestManager::CanDraw(int position) {
  const Quest& candidate = realQuests[position];
  // The slot being filled still holds its finished quest, so that quest is refused here too.
  if (IsQuestActive(position) || candidate.type == QuestType::BuySomething ||
      IsSwitchedOff(candidate)) {
    return false;
  }
  // Finished quests don't block their family, as they are about to leave their slots.
  return std::ranges::none_of(currentQuestIndexes, [&](int held) {
    const Quest& other = realQuests[held];
    return !other.Finished() && Quest::IsThisQuestsFromAFamily(candidate.type, other.type);
  });
}

void QuestManager::MakeNewDailyQuest() {
  if (!DailyQuest().Finished()) return;
  const int count = static_cast<int>(DailyQuests.size());
  for (int tries = 0; tries < count && DailyQuest().Finished(); ++tries) {
    currentDailyQuestIndex = (currentDailyQuestIndex + 1) % count;
    Quest& quest = DailyQuest();
    if (quest.type != QuestType::BuySomething && !IsSwitchedOff(quest)) quest.Reset();
  }
  if (DailyQuest().Finished()) DailyQuest().Reset();
  Save();
}

// Walks the slots only, so the daily quest keeps its progress. Nothing is saved here; the caller
// has to do it.
void QuestManager::_ClearProgressForTypes(std::span<const QuestType> types) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Quest& quest = Item(slot);
    if (!quest.Finished() && std::ranges::count(types, quest.type) > 0) quest.Reset();
  }
}

void QuestManager::GameFinished() {
  for (Quest* quest : ActiveQuests()) {
    // The daily quest is covered as well. A finished one-run quest keeps its progress, or it would
    // be lost before it could be replaced.
    if (!quest->Finished() && settings->isOneGameRoundQuest[quest->type]) quest->Reset();
  }
  Save();
}

}  // namespace kolvar
