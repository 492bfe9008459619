#include "car/effects/car_smoke.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/boot/env_manager.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"

namespace kolvar {

KOLVAR_COMPONENT(CarSmoke)
namespace {

/// The exhaust shows more in the damp.
constexpr float kDryAlpha = 0.4f;
constexpr float kWetAlpha = 0.7f;

}  // namespace

void CarSmoke::Active(CarMovement* car) {
  MyCar = car;
  if (!car || !car->BodyClass) return;
  Node& node = *GetNode();
  node.SetParent(car->BodyClass->BaseTransform(), Node::Keep::LocalPose);
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(kNoRotation);
  // At the tail: half the car's length behind its middle, measured along its own length, since
  // the car lies across the world's z on the road.
  if (ParticlePos) {
    const auto* box = car->GetNode()->Get<BoxCollider>();
    const float tail = box ? box->center.z - box->size.z * 0.5f : 0;
    const Vec3 at = ParticlePos->LocalPosition();
    ParticlePos->SetLocalPosition({at.x, at.y, tail});
  }
  if (MyParticle) {
    const bool wet = EnvManager::Instance &&
                     EnvManager::Instance->CurrentWeather != EnvManager::WeatherType::Sunny;
    const float alpha = wet ? kWetAlpha : kDryAlpha;
    MyParticle->color.a = alpha;
    if (MyParticle->color2) MyParticle->color2->a = alpha;
  }
  Refresh();
}

void CarSmoke::Refresh() {
  if (!MyCar || !MyParticle) return;
  last_state_ = MyCar->CurrentState();
  switch (last_state_) {
    case CarState::Off:
    case CarState::Starting:
      MyParticle->Stop();
      break;
    case CarState::RotateSlide:
    case CarState::Fly:
      break;
    default:
      if (!MyParticle->IsPlaying()) MyParticle->Play();
      break;
  }
}

void CarSmoke::OnFrame() {
  if (MyCar && MyCar->CurrentState() != last_state_) Refresh();
}

}  // namespace kolvar
