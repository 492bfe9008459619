#include "run/traffic/cross_road_car_npc.h"

#include <algorithm>
#include <cmath>

#include "core/boot/main_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "run/objects/cross_road.h"
#include "run/objects/distraction.h"

namespace kolvar {

KOLVAR_COMPONENT(CrossRoadCarNPC, EoObstacle, EoBase)

namespace {

const std::string kFogOff = "_DeactiveFog";

/// How far along `direction` from `origin` the ray leaves the box.
float ExitDistance(Vec3 origin, Vec3 direction, const Collider::Bounds& box) {
  float exit = Physics::kUnlimited;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-4f) continue;
    const float half = box.size[axis] / 2;
    const float far = direction[axis] > 0 ? box.center[axis] + half : box.center[axis] - half;
    exit = std::min(exit, (far - origin[axis]) / direction[axis]);
  }
  return std::max(exit, 0.f);
}

}  // namespace

void CrossRoadCarNPC::Init() {
  GetNode()->SetActive(true);
  GetNode()->SetZ(Random::Range(MinZ, MaxZ));
  GetNode()->SetLayer("Obstacle");
  Randomize();
  isCrashed = false;
}

void CrossRoadCarNPC::Randomize() {
  SetRandomMaterial();
  SetFog(true);
  Speed = Random::Range(5.f, 7.f);
  Acceleration = Random::Range(2.f, 4.f);
}

void CrossRoadCarNPC::SetRandomMaterial() {
  if (Materials.empty()) return;
  const Asset<Material>& paint = Random::Pick(Materials);
  for (const Ref<MeshRenderer>& mesh : MyMeshs) mesh->material = paint;
  // A new paint is a shared material, whatever the fog was.
  fog_ = true;
}

void CrossRoadCarNPC::SetFog(bool on) {
  if (on == fog_) return;
  fog_ = on;
  for (const Ref<MeshRenderer>& mesh : MyMeshs) {
    mesh->OwnMaterial()->floats[kFogOff] = on ? 0.f : 1.f;
  }
}

void CrossRoadCarNPC::OnFrame() {
  const bool replay = MainManager::Instance && MainManager::Instance->IsSlowCameraRunning;
  SetFog(!replay);
  if (isCrashed) return;
  const float dt = Time::Delta();
  Node& node = *GetNode();
  const bool blocked = PathIsBlocked();
  speed_ = blocked ? LerpUnclamped(speed_, 0.f, Clamp01(dt * kBraking))
                   : LerpUnclamped(speed_, Speed, Clamp01(dt * Acceleration));
  node.MoveLocally(Vec3(0, 0, speed_ * dt));
  scratch_ = node.Position();
  if (scratch_.z > MaxZ) {
    node.SetZ(MinZ);
    Randomize();
  } else if (scratch_.z < MinZ) {
    node.SetZ(MaxZ);
    Randomize();
  }
}

bool CrossRoadCarNPC::PathIsBlocked() const {
  const Node& node = *GetNode();
  const Vec3 ahead = node.Forward();
  Vec3 from = node.Position();
  float reach = RayLength;
  // A few wrecks in a row at most fit in the ray's reach.
  for (int look = 0; look < kWrecksSeenThrough && reach > 0; ++look) {
    const std::optional<RayHit> hit = Physics::CastRay(from, ahead, reach, ObstacleLayer);
    if (!hit) return false;
    const auto* other = hit->collider->GetNode()->GetAbove<EoObstacle>();
    // A wreck never drives off: waited behind, it would hold the side street across the main
    // road for good, and the main road with it. The car pushes it aside instead.
    if (!other || !other->isCrashed) return true;
    const Collider::Bounds box = hit->collider->WorldBounds();
    const float past = ExitDistance(from, ahead, box) + kPastWreck;
    from += ahead * past;
    reach -= past;
  }
  return false;
}

void CrossRoadCarNPC::OnAccident(Vec3 pos, float force) {
  if (isCrashed) return;
  force *= kCrashForce;
  EoObstacle::OnAccident(pos, force);
  if (MyRigidbody) {
    MyRigidbody->kinematic = false;
    MyRigidbody->interpolation = RigidBody::Interpolation::Interpolate;
    MyRigidbody->AddExplosionForce(force, pos, kBurstRadius);
  }
  Log::Info("Crassssh");
  if (MyRigidbody) {
    const float sign = Random::Value() > 0.5f ? 1.f : -1.f;
    MyRigidbody->AddTorque(Vec3(0, sign * force, 0));
  }
  GetNode()->SetLayerOfTree(Layers::Index("DroppedPart"));
  // One wreck stops the whole cross street, for good.
  if (MyCrossRoad) {
    for (const Ref<CrossRoadCarNPC>& car : MyCrossRoad->Cars) {
      if (car) car->isCrashed = true;
    }
  }
}

void CrossRoadCarNPC::Deactive() { GetNode()->SetActive(false); }

}  // namespace kolvar
