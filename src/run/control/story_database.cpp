/*
 * Keeps the story's cars and its day clock, and publishes itself both as Instance and as the
 * attached StoryDatabasePort. CheckContent throws when the tables do not fit together.
 */
#include "run/control/story_database.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_Database)

void Story_Database::OnCreate() {
  Instance = this;
  StoryDatabasePort::Attached = this;
}

float Story_Database::GetStoryCut(bool is_story_mode) const {
  if (!is_story_mode) return 0;
  // CurrentCar must be a position in CarShareCuts; at throws when it is not.
  return CarShareCuts.at(CurrentCar);
}

void Story_Database::ResetDay() {
  CurrentDayTime = 0;
  CurrentDayTimeSaved = 0.f;
}

void Story_Database::ShowCurrentCar() {
  CurrentCar = 0;
  Log::Info("CurrentCar: {}", static_cast<int>(CurrentCar));
}

void Story_Database::CheckContent() {
  if (CarShareCuts.size() != Cars.size()) {
    throw DataError("every story car needs its owner's share, and only those");
  }
  for (float cut : CarShareCuts) {
    // A cut of 0.3 passes, while 30, meant as a percentage, is refused.
    if (cut < 0 || cut > 1) throw DataError("a share is a fraction from 0 to 1");
  }
  if (!Cars.empty() && DayMaxTime <= 0) throw DataError("a driving day must last some time");
}

}  // namespace kolvar
