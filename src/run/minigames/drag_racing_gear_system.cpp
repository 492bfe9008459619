/*
 * Runs the revs through the launch and the gears. Each frame moves the power, derives the revs and
 * the zone of the moment, and hands both to the dial as shares of MaxRpm. The launch verdict goes
 * to DragRacing_Main::StartRace when the timer runs out, and each judged shift up goes to
 * ChangeGear. Active has to come first, as the node hides itself on creation.
 */
#include "run/minigames/drag_racing_gear_system.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text.h"
#include "run/minigames/drag_racing_gauge.h"
#include "run/minigames/drag_racing_main.h"

namespace kolvar {

KOLVAR_COMPONENT(DragRacing_GearSystem)

int DragRacing_GearSystem::Judge(float rpm, float start, float range) {
  if (rpm < start) return kLow;
  if (rpm > start && rpm < start + range) return kHit;
  return kHigh;
}

void DragRacing_GearSystem::OnCreate() { GetNode()->SetActive(false); }

void DragRacing_GearSystem::Active() {
  GetNode()->SetActive(true);
  timer_ = 0;
  CurrentGearIndex = 0;
  Power = 0;
  SetState(State::ReadyForAction);
  ShowGear();
}

void DragRacing_GearSystem::SetState(State state) {
  state_ = state;
  AccButtonObj->SetActive(state == State::ReadyForAction);
  ChangeGearUpButtonObj->SetActive(state == State::GearChanging);
  ChangeGearDownButtonObj->SetActive(state == State::GearChanging);
}

void DragRacing_GearSystem::ShowGear() {
  if (GearText) GearText->text = std::to_string(CurrentGearIndex + 1);
}

void DragRacing_GearSystem::OnFrame() {
  const float dt = Time::Delta();
  if (state_ == State::ReadyForAction) {
    Power += (is_acc_ ? PowerAddSpeed : -PowerAddSpeed) * dt;
    // Zones are kept as start and width: 6000 with a width of 1400 starts at 5300 and ends at
    // 6700.
    start_area_ = WarmingUpTarget - WarmingUpRange / 2;
    range_area_ = WarmingUpRange;
    timer_ += dt;
    if (TimerText) TimerText->text = std::to_string(std::max(0, CeilToInt(TimeForStart - timer_)));
    if (timer_ >= TimeForStart) {
      // Judged on the revs that the needle showed last.
      const int result = Judge(RPM, start_area_, range_area_);
      SetState(State::GearChanging);
      if (DragRacing_Main::Instance) DragRacing_Main::Instance->StartRace(result);
    }
  } else {
    // From the launch on the power climbs by itself, and the accelerator no longer counts.
    Power += PowerAddSpeed * dt;
    start_area_ = GearRightSpots.at(CurrentGearIndex) - GearRightSpotRange.at(CurrentGearIndex) / 2;
    range_area_ = GearRightSpotRange.at(CurrentGearIndex);
  }
  Power = Clamp(Power, 0, static_cast<float>(MaxRpm));
  // Power carries over a shift while the ratio changes: 6000 at a ratio of 0.5 shows 3000 revs.
  RPM = Power * GearRatios.at(CurrentGearIndex) * DifferentialGearRatio;
  if (MaxRpm > 0) {
    Pointer->Value = RPM / static_cast<float>(MaxRpm);
    Area->RangeValue = range_area_ / static_cast<float>(MaxRpm);
    Area->StartValue = start_area_ / static_cast<float>(MaxRpm);
  }
}

void DragRacing_GearSystem::GoUp() {
  if (CurrentGearIndex >= static_cast<int>(GearRatios.size()) - 1) return;
  Log::Info("Rpm: {} , startArea:{}, rangeArea: {}, end:{}", RPM, start_area_, range_area_,
            start_area_ + range_area_);
  // Judged before the index moves, because the zone belongs to the gear being left.
  const int result = Judge(RPM, start_area_, range_area_);
  if (DragRacing_Main::Instance) DragRacing_Main::Instance->ChangeGear(result);
  ++CurrentGearIndex;
  ShowGear();
}

// A shift down is not judged and leaves the car's speed alone.
void DragRacing_GearSystem::GoDown() {
  if (CurrentGearIndex > 0) --CurrentGearIndex;
  ShowGear();
}

}  // namespace kolvar
