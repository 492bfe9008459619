/*
 * Plays the car's sounds to match its state, speed and damage. Active finds the run's player car
 * and subscribes to its state changes; until it succeeds, the component stays silent.
 * MyCar_OnChangeState starts and stops sounds when the state changes, and OnFrame adjusts pitch
 * and volume in between and catches what can change without a new state, such as the lane or the
 * gas pedal.
 */
#include "car/effects/car_audio.h"

#include <algorithm>

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(CarAudio)
namespace {

/// The loudest that the accelerating engine and the rattle of a damaged body get.
constexpr float kLoudest = 0.4f;
/// How fast the accelerating engine dies away once the pedal is up, a second.
constexpr float kAccFade = 8;
constexpr float kAccSilent = 0.1f;
/// The engine's pitch from standing to top speed.
constexpr float kLowPitch = 0.8f;
constexpr float kPitchRise = 0.6f;

void Play(SoundSource* source) {
  if (source) source->Play();
}

void Stop(SoundSource* source) {
  if (source && source->IsPlaying()) source->Stop();
}

}  // namespace

void CarAudio::Active() {
  RunPort* run = RunPort::Attached.Get();
  CarMovement* car = run ? run->PlayerCar() : nullptr;
  if (!car) return;
  car_ = car;
  car->OnChangeState.Add(this, &CarAudio::MyCar_OnChangeState);
  line_ = car->CurrentLine;
  // Called once by hand, because the subscription reports only later changes.
  MyCar_OnChangeState();
}

float CarAudio::RattleVolume() const {
  // A car without a body counts as undamaged. At a health of 0.5 the volume is 0.2.
  const float health = car_ && car_->BodyClass ? car_->BodyClass->GetBodyHealth() : 1;
  return kLoudest * std::clamp(1 - health, 0.0f, 1.0f);
}

void CarAudio::MyCar_OnChangeState() {
  if (!car_) return;
  // Kept because the sounds for Moving depend on which state the car comes from.
  const CarState before = state_;
  state_ = car_->CurrentState();
  switch (state_) {
    case CarState::Off:
    case CarState::Crash:
      // Door and LineChange are left out of this list, so they may play to their end.
      for (SoundSource* source :
           {Idle.Get(), Acc.Get(), TurnOn.Get(), Starting.Get(), Braking.Get(), HandBraking.Get(),
            AccBrakeToo.Get(), Damaged.Get()})
        Stop(source);
      break;
    case CarState::Starting:
      Play(Starting);
      // The rattle is started only here; while the car is moving, OnFrame just adjusts its volume.
      if (Damaged && car_->BodyClass && car_->BodyClass->GetBodyHealth() < 1) {
        Damaged->volume = RattleVolume();
        Damaged->Play();
      } else {
        Stop(Damaged);
      }
      break;
    case CarState::Moving:
      if (before == CarState::DriverOut) Play(Door);
      if (before == CarState::Starting) {
        Stop(Starting);
        Play(TurnOn);
      }
      // Not restarted when it is already playing, so the idle sound runs on unbroken through
      // changes of state.
      if (Idle && !Idle->IsPlaying()) Idle->Play();
      Stop(Braking);
      Stop(HandBraking);
      Stop(AccBrakeToo);
      break;
    case CarState::Accelerating:
      if (Acc) {
        // Starts silent, and OnFrame then raises it with the speed, so pressing the pedal makes no
        // sudden burst.
        Acc->volume = 0;
        Acc->Play();
      }
      Stop(AccBrakeToo);
      break;
    case CarState::Braking:
      Stop(Acc);
      Play(car_->IsHandBraking ? HandBraking.Get() : Braking.Get());
      break;
    case CarState::DriverOut:
      Play(Door);
      break;
    case CarState::Passenger:
    case CarState::WaitForShipmentPassenger:
    case CarState::RotateSlide:
    case CarState::Fly:
      break;
  }
}

void CarAudio::OnFrame() {
  if (!RunPort::Attached || !car_) return;
  CarMovement& car = *car_;
  if (car.CurrentLine != line_) {
    Play(LineChange);
    line_ = car.CurrentLine;
  }
  const float pace =
      car.MaxSpeed > 0 ? std::clamp(car.CurrentSpeed() / car.MaxSpeed, 0.0f, 1.0f) : 0;
  // At half the top speed the pitch is 0.8 + 0.6 * 0.5 = 1.1.
  if (Idle) Idle->pitch = kLowPitch + kPitchRise * pace;
  if (Acc) Acc->pitch = kLowPitch + kPitchRise * pace;
  switch (state_) {
    case CarState::Braking:
      // Gas can be pressed or let go of while the brake is down without a change of state, so it
      // is checked each frame.
      if (AccBrakeToo && car.IsAccelerating && !AccBrakeToo->IsPlaying()) AccBrakeToo->Play();
      if (!car.IsAccelerating) Stop(AccBrakeToo);
      break;
    case CarState::Accelerating:
      if (Acc) Acc->volume = kLoudest * pace;
      break;
    case CarState::Moving:
      // The fade takes a share of what is left: a frame of 0.02 seconds removes 16 percent, from
      // 0.4 to 0.336. The clamp keeps a long frame from making the volume negative.
      if (Acc && Acc->volume > kAccSilent)
        Acc->volume -= Acc->volume * std::clamp(Time::Delta() * kAccFade, 0.0f, 1.0f);
      if (Damaged) Damaged->volume = RattleVolume();
      break;
    default:
      break;
  }
}

}  // namespace kolvar
