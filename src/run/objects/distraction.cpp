/*
 * Swaps a whole model for loose parts that physics throws about, and puts them back afterwards.
 * SetPoeses records each part's node, body, rest pose and parent in lists that share one index, so
 * it must run while the parts are at rest. Explode sets the parts free, and Reset restores them
 * from those lists and allows the next burst.
 */
#include "run/objects/distraction.h"

#include "car/drive/car_movement.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kolvar {

KOLVAR_COMPONENT(Distraction)

void Distraction::OnCreate() {
  if (PartPoses.size() != Parts.size()) SetPoeses();
}

void Distraction::SetPoeses() {
  PartTransforms.clear();
  PartRigidbodies.clear();
  PartPoses.clear();
  PartAngles.clear();
  rest_parents_.clear();
  for (const Ref<Node>& part : Parts) {
    PartTransforms.push_back(part);
    PartRigidbodies.push_back(part->Get<RigidBody>());
    PartPoses.push_back(part->LocalPosition());
    PartAngles.push_back(part->LocalEuler());
    rest_parents_.emplace_back(part->Parent());
  }
}

void Distraction::Reset() {
  isDistract = false;
  for (size_t i = 0; i < PartTransforms.size(); ++i) {
    Node* part = PartTransforms[i];
    if (!part) continue;
    Node* parent = i < rest_parents_.size() ? rest_parents_[i].Get() : nullptr;
    // The parent comes back first, because the rest pose written below is local to it. A part with
    // no recorded parent goes under this node.
    part->SetParent(parent ? parent : GetNode(), Node::Keep::LocalPose);
    if (RigidBody* body = PartRigidbodies[i]) body->kinematic = true;
    part->SetLocalPosition(PartPoses[i]);
    part->SetLocalEuler(PartAngles[i]);
    // Without a whole model the parts are themselves what is seen, so they stay shown.
    if (OrginalObj) part->SetActive(false);
  }
  if (OrginalObj) OrginalObj->SetActive(true);
}

void Distraction::Explode(Vec3 pos, float force) {
  if (isDistract) return;
  isDistract = true;
  if (OrginalObj) OrginalObj->SetActive(false);
  for (size_t i = 0; i < PartTransforms.size(); ++i) {
    Node* part = PartTransforms[i];
    if (!part) continue;
    if (SetParentFree) part->SetParent(nullptr);
    part->SetActive(true);
    RigidBody* body = PartRigidbodies[i];
    if (!body) continue;
    // A kinematic body ignores forces, so this has to come before the torque and the blast.
    body->kinematic = false;
    const float sign = Random::Value() > 0.5f ? 1.f : -1.f;
    body->AddTorque(Vec3(0, sign * force, 0));
    body->AddExplosionForce(force, pos, kRadius);
  }
}

void Distraction::OnTriggerEnter(Collider& other) {
  if (isDistract || other.GetNode()->Tag() != "Player") return;
  // With no CarMovement above the collider the force is 0: the parts come loose but get no push.
  const auto* car = other.GetNode()->GetAbove<CarMovement>();
  Explode(other.GetNode()->Position(), car ? car->CurrentSpeed() : 0.f);
}

}  // namespace kolvar
