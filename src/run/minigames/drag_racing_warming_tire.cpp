/*
 * Plays the burnout: the pedal raises a power that falls when let go, and time spent with it in
 * the green zone adds progress. Active resets the state and takes the wheels and the callback. The
 * callback gets the progress once, whether the time runs out, the progress passes its mark or End
 * is called. Deactive only hides the dial and silences smoke and sound.
 */
#include "run/minigames/drag_racing_warming_tire.h"

#include "engine/audio/sound_source.h"
#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "run/minigames/drag_racing_gauge.h"

namespace kolvar {

KOLVAR_COMPONENT(DragRacing_WarmingTire)

void DragRacing_WarmingTire::OnCreate() {
  for (const Ref<ParticleEmitter>& smoke : Smokes) smoke->rate = 0;
}

void DragRacing_WarmingTire::Active(float time, const std::vector<Ref<Node>>& wheels,
                                    Callback<float> end) {
  wheels_ = wheels;
  // Smokes and wheels are paired by index, and the shorter list sets how many are placed.
  for (size_t i = 0; i < Smokes.size() && i < wheels.size(); ++i) {
    if (!wheels[i]) continue;
    Smokes[i]->GetNode()->SetPosition(wheels[i]->Position() + Vec3(0, 0, -0.2f));
  }
  GetNode()->SetActive(true);
  max_timer_ = time;
  timer_ = 0;
  is_end_ = is_acc_ = is_over_limit_ = false;
  current_power_ = 0;
  CurrentGreenPower = 0;
  end_ = std::move(end);
  PedalImage->sprite = AccUpSprite;
  if (Screech) Screech->Play();
}

void DragRacing_WarmingTire::Deactive() {
  GetNode()->SetActive(false);
  for (const Ref<ParticleEmitter>& smoke : Smokes) smoke->rate = 0;
  if (Screech) Screech->Stop();
}

void DragRacing_WarmingTire::End() {
  if (is_end_) return;
  ReportEnd();
}

void DragRacing_WarmingTire::ReportEnd() {
  // Marked as ended before the callback runs, so an End called from inside it does nothing.
  is_end_ = true;
  is_acc_ = false;
  PedalImage->sprite = AccUpSprite;
  CallOnce(end_, CurrentGreenPower);
}

void DragRacing_WarmingTire::OnAcc(bool down) {
  if (is_end_) return;
  is_acc_ = down;
  PedalImage->sprite = down ? AccDownSprite : AccUpSprite;
}

void DragRacing_WarmingTire::OnFrame() {
  const float dt = Time::Delta();
  for (const Ref<Node>& wheel : wheels_) {
    if (wheel) wheel->Turn(Vec3(current_power_ * dt * WheelsRatio, 0, 0));
  }
  for (const Ref<ParticleEmitter>& smoke : Smokes) smoke->rate = current_power_ * kSmokePerPower;
  current_power_ += (is_acc_ ? Power : -ReducePower) * dt;
  current_power_ = Clamp(current_power_, 0, MaxPower);
  const float share = MaxPower > 0 ? current_power_ / MaxPower : 0;
  Pointer->Value = share;
  if (Screech) {
    Screech->volume = share;
    Screech->pitch = 0.8f + 0.5f * share;
  }
  // Wheels, smoke, needle and sound above go on after the end. With the pedal released, a power of
  // 90 dies down in two seconds at the default loss.
  if (is_end_) return;

  timer_ += dt;
  if (timer_ >= max_timer_) {
    ReportEnd();
    return;
  }
  // With the defaults, a progress of 0.5 puts the zone at 45 to 67.
  CurrentGreenPowerStart = GreenRangePowerStart +
                           (GreenRangePowerEnd - GreenRangePowerStart) * Clamp01(CurrentGreenPower);
  if (current_power_ > CurrentGreenPowerStart &&
      current_power_ < CurrentGreenPowerStart + GreenRangePowerValue) {
    // Leaving the zone costs no progress. At 0.12 a second it takes about 7.5 seconds inside to
    // pass 0.9.
    CurrentGreenPower += AddGreenPowerValue * dt;
    if (CurrentGreenPower > kComplete && !is_over_limit_) {
      is_over_limit_ = true;
      CurrentGreenPower = Clamp(CurrentGreenPower, kComplete, 1);
      ReportEnd();
      return;
    }
  }
  CurrentGreenPower = Clamp(CurrentGreenPower, is_over_limit_ ? kComplete : 0, 1);
  if (MaxPower > 0) {
    GreenPowerArea->RangeValue = GreenRangePowerValue / MaxPower;
    GreenPowerArea->StartValue = CurrentGreenPowerStart / MaxPower;
  }
  WarmingSlider->SetValue(CurrentGreenPower);
}

}  // namespace kolvar
