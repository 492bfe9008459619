/*
 * Checks and repairs the authored quest list and the slot positions. Most tools edit `quests`, and
 * such edits reach `realQuests` only when `BuildList` runs again; the slot repair reads
 * `realQuests` instead. Apart from `clearQuestInfo`, which deletes preferences, the changes stay
 * in memory.
 */
#include <algorithm>
#include <numeric>

#include "core/quests/quest_manager.h"
#include "core/quests/quest_settings.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/prefs.h"

namespace kolvar {
namespace {

constexpr int kMostSwaps = 20;
constexpr std::array kAlwaysPresentFigures = {NpcAvatarType::PesarPizza, NpcAvatarType::Pirzan};

// The condition sits at index 1, behind the target. A shorter list is filled up with zeros, and an
// existing target is kept.
void SetCondition(Quest& quest, int value) {
  if (quest.param.size() < 2) quest.param.resize(2);
  quest.param[1] = value;
}

}  // namespace

void QuestManager::checkQuestsForJump() {
  for (size_t i = 0; i < quests.size(); ++i) {
    if (!Quest::IsThisQuestsFromAFamily(quests[i].type, QuestType::Jump)) continue;
    quests[i].isNotAvailable = true;
    Log::Info("Not:{}", i);
  }
}

void QuestManager::checkQuestsForNotAvailbleParam() {
  for (size_t i = 0; i < quests.size(); ++i) {
    Quest& quest = quests[i];
    switch (quest.type) {
      case QuestType::HitObstacle:
        // Drawn afresh on every run, even if the old value was valid; the car case below replaces
        // only a value it can't use.
        SetCondition(quest, Random::Index(translator->obstacleNames));
        break;
      case QuestType::PickUpSpecificPassenger:
      case QuestType::PickUpSpecificPassengerOneGame:
      case QuestType::DropOffSpecificPassengers:
        Log::Info("{} {}:{}", i, EnumName(quest.type), quest.param.size());
        SetCondition(quest, static_cast<int>(Random::Pick(kAlwaysPresentFigures)));
        break;
      case QuestType::DropOffSpecificPassengersOneGame:
        Log::Info("S p{}", quest.param.size());
        break;
      case QuestType::HornForSpecificCar:
        // The size test must come first, as `param[1]` may not exist.
        if (quest.param.size() < 2 || !HasIndex(translator->npcCarName, quest.param[1])) {
          SetCondition(quest, Random::Index(translator->npcCarName));
        }
        break;
      default:
        break;
    }
  }
}

void QuestManager::clearQuestInfo() {
  // Quests already in memory are untouched, so a later `Save` writes these keys again.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Prefs::Delete(PositionKey(slot));
    Prefs::Delete(ProgressKey(slot));
  }
}

void QuestManager::FindBadQuests() {
  for (size_t i = 0; i < quests.size(); ++i) {
    if (quests[i].param.empty()) Log::Warning("Quest {} is bad", i);
  }
}

void QuestManager::FindRepetetiveQuests() {
  // Compares a quest with the one before it. Positions 0 and past the end give false, so callers
  // may ask about `i + 1` freely.
  const auto repeats = [this](int i) {
    return i > 0 && HasIndex(quests, i) &&
           Quest::IsThisQuestsFromAFamily(quests[i - 1].type, quests[i].type);
  };
  bool found_any = false;
  for (int i = 1; HasIndex(quests, i); ++i) {
    if (!repeats(i)) continue;
    found_any = true;
    for (int tries = 0; tries < kMostSwaps && repeats(i); ++tries) {
      const int other = Random::Index(quests);
      Swap(i, other);
      // A swap changes up to four neighbouring pairs. For positions 5 and 9 these are 4 and 5, 5
      // and 6, 8 and 9, 9 and 10; if any of them repeats, the swap is undone and another partner
      // is tried.
      if (repeats(i) || repeats(i + 1) || repeats(other) || repeats(other + 1)) Swap(i, other);
    }
    if (repeats(i)) Log::Warning("error in loop");
  }
  if (!found_any) Log::Info("No repetetive quests found.");
}

void QuestManager::Swap(int first, int second) { std::swap(quests.at(first), quests.at(second)); }

/// The first position by which the experience has summed to 0 or more.
int QuestManager::FirstSoundPosition() const {
  // Experience of -5, 3, 4 sums to -5, -2, 2 and gives position 2. The bound leaves room for three
  // slots in a row from the result.
  for (int position = 0, xp = 0; HasIndex(realQuests, position + kSlotCount - 1); ++position) {
    xp += realQuests[position].xp;
    if (xp >= 0) return position;
  }
  return 0;
}

void QuestManager::FixQuests() {
  // From a start of 2 the slots become 2, 3 and 4.
  std::iota(currentQuestIndexes.begin(), currentQuestIndexes.end(), FirstSoundPosition());
}

void QuestManager::GuessQuestsIfNeeded() {
  if (std::min(0, std::ranges::min(currentQuestIndexes)) < FirstSoundPosition()) FixQuests();
}

}  // namespace kolvar
