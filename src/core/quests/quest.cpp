/*
 * Keeps a quest's reported progress within its target and builds its texts, taking the wording
 * from the quest manager and settings.
 */
#include "core/quests/quest.h"

#include <algorithm>

#include "core/quests/quest_manager.h"
#include "core/quests/quest_settings.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"

namespace kolvar {

float Quest::ProgressFloat() const { return std::min<float>(progress, Target()); }

void Quest::SetProgressFloat(float value) { progress = std::min<float>(value, Target()); }

float Quest::ProgressPercent() const { return Target() == 0 ? 0 : ProgressFloat() / Target(); }

std::string Quest::GetDescriptionText() const {
  return QuestManager::Instance->GetQuestDescText(*this);
}

std::string Quest::GetToGoText() const {
  if (Finished()) return "";
  return ReplaceAll(QuestSettings::Instance->toGoText[type], "{0}",
                    std::to_string(Target() - Progress()));
}

// Orders the pair by enum position before comparing names, so a plain kind must be declared ahead
// of its twin. Jump and JumpOneGame match in either order; Jump and Horn do not.
bool Quest::IsThisQuestsFromAFamily(QuestType a, QuestType b) {
  return a == b || EnumName(std::min(a, b)) + "OneGame" == EnumName(std::max(a, b));
}

bool Quest::IsThere(QuestType a, QuestType b, std::span<const QuestType> types) {
  return std::ranges::count(types, a) > 0 && std::ranges::count(types, b) > 0;
}

}  // namespace kolvar
