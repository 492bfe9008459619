/*
 * Remembers how an obstacle looked when created, applies the marks of a crash once, and restores
 * the remembered state on each spawn so the object can be reused.
 */
#include "run/objects/eo_obstacle.h"

#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "run/objects/distraction.h"

namespace kolvar {

KOLVAR_COMPONENT(EoObstacle, EoBase)

void EoObstacle::OnCreate() {
  GetNode()->ForEachInTree([&](Node& node) { layers_.emplace_back(&node, node.Layer()); });
  rest_rotation_ = GetNode()->LocalRotation();
}

void EoObstacle::Spawn(const std::string& id, Vec3 pos, int line_index) {
  isCrashed = false;
  if (MyRigidbody) MyRigidbody->kinematic = true;
  // The recorded node references are checked first, as a part may be gone by now. Layers that did
  // not change are left alone.
  for (const auto& [node, layer] : layers_) {
    if (node && node->Layer() != layer) node->SetLayer(layer);
  }
  GetNode()->SetLocalRotation(rest_rotation_);
  if (AccidentParticle) AccidentParticle->SetActive(false);
  EoBase::Spawn(id, pos, line_index);
  for (const Ref<Distraction>& burst : ResetDs) {
    if (burst) burst->Reset();
  }
  if (MyD) MyD->Reset();
  if (MyCollider) MyCollider->SetEnabled(true);
}

void EoObstacle::OnAccident(Vec3 pos, float force) {
  if (isCrashed) return;
  isCrashed = true;
  // A blow of force 5 bursts with 50.
  if (MyD) MyD->Explode(pos, force * kBurstRatio);
  if (AccidentParticle) AccidentParticle->SetActive(true);
}

}  // namespace kolvar
