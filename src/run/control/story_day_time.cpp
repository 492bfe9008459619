/*
 * Counts a story day while the run is in play, moves the bar's marker and ends the day when its
 * time is up. Init copies the clock from Story_Database, and Save writes it back.
 */
#include "run/control/story_day_time.h"

#include <algorithm>

#include "engine/content/register.h"
#include "run/control/game_play.h"
#include "run/control/story_database.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_DayTime)

void Story_DayTime::Init(bool active) {
  Display->SetActive(active);
  if (!active) return;
  const Story_Database& story = *Story_Database::Instance;
  elapsed_ = story.CurrentDayTime;
  day_length_ = story.DayMaxTime;
  RefreshBar();
}

void Story_DayTime::Save() {
  Story_Database& story = *Story_Database::Instance;
  story.CurrentDayTime = elapsed_;
  story.CurrentDayTimeSaved = elapsed_;
}

void Story_DayTime::OnFrame() {
  GamePlay* run = GamePlay::Instance;
  if (run && run->CurrentState() == GamePlay::GameState::GamePlay && elapsed_ < day_length_) {
    elapsed_ += Time::Delta();
    if (elapsed_ >= day_length_) {
      // Clamped before Save, so exactly a full day is stored. The test above then fails, and
      // StoryEndDay is not called again on the next frame.
      elapsed_ = day_length_;
      Save();
      run->StoryEndDay();
    }
  }
  RefreshBar();
}

void Story_DayTime::RefreshBar() {
  const float share = day_length_ > 0 ? std::clamp(elapsed_ / day_length_, 0.f, 1.f) : 0.f;
  Vec3 position = _handlerTrnasform->LocalPosition();
  // With BarMaxX = 100 and a quarter of the day gone, x = 2 * 100 * 0.25 - 100 = -50.
  position.x = 2 * BarMaxX * share - BarMaxX;
  _handlerTrnasform->SetLocalPosition(position);
}

}  // namespace kolvar
