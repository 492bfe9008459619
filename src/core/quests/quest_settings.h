#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/quests/quest.h"
#include "engine/scene/component.h"

namespace kolvar {

class Json;
class ReadContext;

/// A value for each kind of quest. Content writes texts as a map by kind, and flags as the list of
/// the kinds that have them.
template <class T>
class ByQuestType {
 public:
  T& operator[](QuestType type) { return values_.at(static_cast<size_t>(type)); }
  const T& operator[](QuestType type) const { return values_.at(static_cast<size_t>(type)); }

  void Read(const Json& value, const ReadContext& context);

 private:
  std::array<T, static_cast<size_t>(QuestType::LastItem) + 1> values_{};
};

/// What holds for every quest of a kind.
class QuestSettings : public Component {
 public:
  static inline Ref<QuestSettings> Instance;

  ByQuestType<std::string> editorDescText;  ///< Designers' notes.
  ByQuestType<std::string> descText;        ///< Shaped, with "{i}" for `param[i]`.
  ByQuestType<std::string> toGoText;        ///< Shaped, with "{0}" for what is left.
  ByQuestType<bool> isOneGameRoundQuest;    ///< Unfinished progress is lost at the end of a run.
  ByQuestType<bool> IsNotAvailable;
  std::string sideWalkText;

  const std::string& GetDescriptionText(QuestType type) const { return descText[type]; }

  KOLVAR_FIELDS(editorDescText, descText, toGoText, isOneGameRoundQuest, IsNotAvailable,
                sideWalkText)

 private:
  void OnCreate() override { Instance = this; }
};

/// The shaped names that stand in quest texts for figures, cars and obstacles.
class QuestTextTranslator : public Component {
 public:
  std::vector<std::string> passengerNames;  ///< By `NpcAvatarType`.
  std::vector<std::string> carNames;
  std::vector<std::string> obstacleNames;  ///< By `ObstacleType`.
  std::vector<std::string> npcCarName;     ///< By `NpcCarType`.

  std::string GetQuestDescText(const Quest& quest, const QuestSettings& settings) const;

  /// An authoring tool. Fills each list from the file of its name, such as passengerNames.txt, if
  /// the folder has it: one name to a line, in reading order.
  void import(const std::filesystem::path& folder);

  KOLVAR_FIELDS(passengerNames, carNames, obstacleNames, npcCarName)

 private:
  /// The list that a kind's `param[1]` points into; none when that is a plain number.
  const std::vector<std::string>* NamesFor(QuestType type) const;
};

}  // namespace kolvar
