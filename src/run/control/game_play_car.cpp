/*
 * Carries out what the run shows and sounds on the car: bought extras, the repair effect, skid
 * marks, the jump's cloud and the landing sound. Most methods check that their scene part is there
 * and quietly do nothing without it.
 */
#include "car/drive/car_movement.h"
#include "car/effects/car_skid_mark.h"
#include "car/model/car_body.h"
#include "core/boot/main_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "run/control/game_play.h"

namespace kolvar {

namespace {

/// How far behind the rear axle a skid mark is drawn.
constexpr float kSkidMarkZ = -0.7f;

}  // namespace

// Before the set-up there is no car, so just the visibility changes. Once there is one, the effect
// becomes its child and the zeroed local position puts it at the car's origin, to travel along.
void GamePlay::ShowExtra(Node& effect, bool bought) {
  effect.SetActive(bought);
  if (!MyCar) return;
  effect.SetParent(MyCar->GetNode(), Node::Keep::LocalPose);
  effect.SetLocalPosition(Vec3(0));
}

void GamePlay::SetExtras_10Percent_IsBuyeed(bool bought) {
  has_fare_bonus_ = bought;
  if (Extras_MoenyParticle) ShowExtra(*Extras_MoenyParticle, bought);
}

void GamePlay::SetExtras_ExtraSpeed_IsBuyeed(bool bought) {
  has_extra_speed_ = bought;
  if (Extras_ExtraSpeedParticle) ShowExtra(*Extras_ExtraSpeedParticle, bought);
}

// Unlike the other two extras, this flag lives in MainManager and not in a field here. Without a
// MainManager it reads as not bought, and setting it has no effect.
bool GamePlay::Extras_ExtraFuel_IsBuyeed() const {
  const MainManager* game = MainManager::Instance;
  return game && game->IsBackUpGasAvailble;
}

void GamePlay::SetExtras_ExtraFuel_IsBuyeed(bool bought) {
  if (MainManager* game = MainManager::Instance) game->IsBackUpGasAvailble = bought;
}

void GamePlay::RepairBody() {
  if (!RepairParticlePrefab || !MyCar) return;
  const CarBody& body = *MyCar->BodyClass;
  Node* effect = RepairParticlePrefab.Instantiate(body.BaseTransform()->Position(),
                                                  body.BaseTransform()->Rotation());
  const auto* shape = body.Body->Get<MeshRenderer>();
  for (ParticleEmitter* emitter : effect->GetAllBelow<ParticleEmitter>()) {
    // A body without a mesh renderer leaves the emitters with the shape they have in the template.
    // Otherwise they emit from the mesh of the car being driven.
    if (!shape) continue;
    emitter->shape = ParticleEmitter::Shape::Mesh;
    emitter->shape_mesh = shape->mesh;
  }
}

void GamePlay::RefreshCarConsumables() {
  if (MyCar) MyCar->RefreshSettings();
}

void GamePlay::MakeSkidMark() {
  if (!MySkidMark || CarBackWheels.size() < 2) return;
  const Vec3 left = CarBackWheels[0]->LocalPosition();
  const Vec3 right = CarBackWheels[1]->LocalPosition();
  // The mark is centred between the wheels and as wide as their distance: wheels at x 0.8 and -0.8
  // give a centre of 0 and a width of 1.6. The returned number is kept because StopSkidMark must
  // hand it back.
  const Vec3 at((left.x + right.x) / 2, (left.y + right.y) / 2, kSkidMarkZ);
  skid_mark_ = MySkidMark->Play(MyCar->BodyClass->WheelParent, at, left.x - right.x);
}

void GamePlay::StopSkidMark() {
  if (MySkidMark) MySkidMark->Stop(skid_mark_);
}

void GamePlay::SetFlyCloud(bool playing) {
  if (!CarFlyCloudParticle) return;
  if (playing) {
    CarFlyCloudParticle->Play();
  } else {
    CarFlyCloudParticle->Stop();
  }
}

void GamePlay::PlayLandSound() {
  if (LandCarSfx) LandCarSfx->Play();
}

}  // namespace kolvar
