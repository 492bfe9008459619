/*
 * Moves the run's camera in two stages each late frame. First the rig closes on its target's x,
 * and the parent below it takes a height and depth set by the target's z; then the camera eases
 * towards its chosen point. The order matters because that point hangs under the parent and moves
 * with it. A second component keeps another node at the car's z plus an offset.
 */
#include "run/input/camera_system.h"

#include <algorithm>

#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(CameraSystem)
KOLVAR_COMPONENT(GamePlayOffCamera)

namespace {

/// How fast the camera's parent follows the car's lane, a second.
constexpr float kLaneFollowRate = 5;

// A rate of 5 over 0.02 s closes 0.1 of the gap; over 0.3 s the product 1.5 is cut to 1, so a long
// frame cannot overshoot.
float Fraction(float rate, float dt) { return std::clamp(rate * dt, 0.f, 1.f); }

}  // namespace

void CameraSystem::OnStart() {
  if (!CAM_ReserveTargets.empty()) SetTarget(kDriving);
  const MainManager* game = MainManager::Instance;
  SetCameraLayout(game ? game->CurrentCameraIndex() : 0);
}

void CameraSystem::SetCameraLayout(int index) {
  if (CameraLayouts.empty()) return;
  if (index < 0 || index >= static_cast<int>(CameraLayouts.size())) index = 0;
  const CameraLayout& layout = CameraLayouts[index];
  // FollowTarget reads this as the low end of its range, so the parent eases to the new depth
  // instead of jumping.
  MinParentZ = layout.NormalPosMinZ;
  Vec3 euler = NormalCameraTransform->LocalEuler();
  euler.y = layout.NormalRotY;
  NormalCameraTransform->SetLocalEuler(euler);
  Vec3 position = NormalCameraTransform->LocalPosition();
  position.x = layout.NormalLocalMinX;
  NormalCameraTransform->SetLocalPosition(position);
}

void CameraSystem::OnLateFrame() {
  if (IsFreeze) return;
  const float dt = Time::Delta();
  if (TargetTransform) FollowTarget(dt);
  if (CAMTarget) EaseCamera(dt);
}

void CameraSystem::FollowTarget(float dt) {
  Node& rig = *GetNode();
  const Vec3 target = TargetTransform->Position();
  Vec3 position = rig.Position();
  position.x += (target.x - position.x) * Fraction(SpeedFollow, dt);
  rig.SetPosition(position);

  const float span = MaxTargetZ - MinTargetZ;
  // With a range from 0 to 10, a z of 4 gives 0.4 and a z of 12 is held at 1. An empty range
  // counts as its low end, which avoids dividing by zero.
  const float t = span != 0 ? std::clamp((target.z - MinTargetZ) / span, 0.f, 1.f) : 0.f;
  pz_ = MinParentZ + t * (MaxParentZ - MinParentZ);
  py_ = MinParentY + t * (MaxParentY - MinParentY);
  Vec3 local = ParentOfCameraTransform->LocalPosition();
  const float step = Fraction(kLaneFollowRate, dt);
  local.y += (py_ - local.y) * step;
  local.z += (pz_ - local.z) * step;
  ParentOfCameraTransform->SetLocalPosition(local);
}

void CameraSystem::EaseCamera(float dt) {
  Node& camera = *CAMTransform;
  const float step = Fraction(CAMSpeedFollow * CamFollowSpeedRatio, dt);
  camera.SetPosition(glm::mix(camera.Position(), CAMTarget->Position(), step));
  if (LookAtTarget) {
    camera.Face(LookAtTarget->Position());
  } else {
    camera.SetRotation(glm::slerp(camera.Rotation(), CAMTarget->Rotation(), step));
  }
}

void GamePlayOffCamera::OnFrame() {
  constexpr int kEveryFrames = 5;
  if (++frames_ < kEveryFrames) return;
  // Reset before the checks, so a missing car is looked for again only five frames later.
  frames_ = 0;
  const GamePlay* run = GamePlay::Instance;
  if (!run || !run->MyCar) return;
  Vec3 position = GetNode()->Position();
  position.z = run->MyCar->GetNode()->Position().z + Offset;
  GetNode()->SetPosition(position);
}

}  // namespace kolvar
