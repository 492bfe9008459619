/*
 * Reads tables keyed by quest kind from content and turns a quest into its description line.
 * GetQuestDescText takes the kind's text from QuestSettings and fills its "{i}" marks from the
 * quest's params. For kinds that have a name list, param 1 is an index into that list and not a
 * number to print.
 */
#include "core/quests/quest_settings.h"

#include <fstream>

#include "core/text/display_text.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/register.h"

namespace kolvar {
namespace {

QuestType ReadKind(const Json& name, const ReadContext& context) {
  QuestType type;
  ReadValue(type, name, context);
  return type;
}

// A missing file leaves the list as it was. Blank lines are kept as empty names, since a name's
// line number is its index.
void ImportNames(const std::filesystem::path& path, std::vector<std::string>& names) {
  std::ifstream file(path);
  if (!file) return;
  names.clear();
  for (std::string line; std::getline(file, line);) names.push_back(ToDisplayText(Trim(line)));
}

}  // namespace

template <>
void ByQuestType<std::string>::Read(const Json& value, const ReadContext& context) {
  for (const auto& [kind, text] : value.AsMap()) (*this)[ReadKind(kind, context)] = text.AsString();
}

template <>
void ByQuestType<bool>::Read(const Json& value, const ReadContext& context) {
  // Sets flags and clears none, so kinds missing from the list keep the value they had.
  for (const Json& kind : value.AsList()) (*this)[ReadKind(kind, context)] = true;
}

KOLVAR_COMPONENT(QuestSettings)
KOLVAR_COMPONENT(QuestTextTranslator)

const std::vector<std::string>* QuestTextTranslator::NamesFor(QuestType type) const {
  using enum QuestType;
  switch (type) {
    case PickUpSpecificPassenger:
    case PickUpSpecificPassengerOneGame:
    case DropOffSpecificPassengers:
    case DropOffSpecificPassengersOneGame:
      return &passengerNames;
    case HornForSpecificCar:
    case CrashIntoSpecificCar:
      return &npcCarName;
    case HitObstacle:
      return &obstacleNames;
    default:
      return nullptr;
  }
}

std::string QuestTextTranslator::GetQuestDescText(const Quest& quest,
                                                  const QuestSettings& settings) const {
  std::string text = settings.GetDescriptionText(quest.type);
  const std::vector<std::string>* names = NamesFor(quest.type);
  for (size_t i = 0; i < quest.param.size(); ++i) {
    // The doubled braces print as single ones, so i = 1 looks for "{1}". With param {5, 2} and a
    // name list, "{0}" becomes "5" and "{1}" the third name; `at` throws if the index is past the
    // list.
    const int value = quest.param[i];
    text = ReplaceAll(text, Format("{{{}}}", i),
                      i == 1 && names ? names->at(value) : std::to_string(value));
  }
  return text;
}

void QuestTextTranslator::import(const std::filesystem::path& folder) {
  ImportNames(folder / "passengerNames.txt", passengerNames);
  ImportNames(folder / "carNames.txt", carNames);
  ImportNames(folder / "obstacleNames.txt", obstacleNames);
  ImportNames(folder / "npcCarName.txt", npcCarName);
}

}  // namespace kolvar
