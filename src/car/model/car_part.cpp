/*
 * Handles a body part from its rest pose through being knocked off to being put back, and makes it
 * pulse with light. A saved flag says whether the part is off, and Check turns the node on or off
 * to match. Drop moves the node out of the car and hands it to physics; Repair undoes that with
 * the parent and pose recorded in OnCreate.
 */
#include "car/model/car_part.h"

#include <algorithm>

#include "car/model/car_body.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace kolvar {

KOLVAR_COMPONENT(CarPart)
namespace {

/// A part at rest sits this much further from its parent's origin than modelled, so that it
/// covers the dark gap beneath it cleanly.
constexpr float kRestSpread = 1.005f;
/// A crash at top speed throws a part with this force, from the car's middle.
constexpr float kThrowForce = 400;
constexpr float kThrowRadius = 100;
/// The dimmest the highlight pulse goes once it has begun.
constexpr float kDimmestGlow = 0.2f;
const std::string kGlow = "_GlowRange";

// Also trims spaces and tabs at both ends: " Hood " gives "hood", and a name of blanks alone gives
// an empty string.
std::string Lowered(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t first = name.find_first_not_of(" \t");
  const size_t last = name.find_last_not_of(" \t");
  return first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
}

}  // namespace

// Car "A" and part "Hood" give the key "A_Hood_IsDropped". Parts of one car that share a name
// would share the flag.
Saved<bool> CarPart::DroppedFlag(std::string_view car_id, std::string_view part_name) {
  return Saved<bool>(std::string(car_id) + "_" + std::string(part_name) + "_IsDropped");
}

void CarPart::OnCreate() {
  Node& node = *GetNode();
  rest_parent_ = node.Parent();
  // Spread before the pose is recorded, so that Repair returns the part to the spread position
  // without scaling it again. A local x of 2 becomes 2.01.
  node.SetLocalPosition(node.LocalPosition() * kRestSpread);
  rest_position_ = node.LocalPosition();
  rest_rotation_ = node.LocalRotation();
  if (!MyBody) MyBody = node.GetAbove<CarBody>();
  if (!MyRigidBody) MyRigidBody = node.Get<RigidBody>();
  if (Renderers.empty()) {
    for (MeshRenderer* renderer : node.GetAllBelow<MeshRenderer>()) Renderers.push_back(renderer);
  }
}

bool CarPart::IsDropped() const {
  // Without a body there is no id to build the key from, so the part counts as in place.
  return MyBody && DroppedFlag(MyBody->UniqueName, GetNode()->Name()).Get();
}

void CarPart::SetIsDropped(bool dropped) {
  if (MyBody) DroppedFlag(MyBody->UniqueName, GetNode()->Name()) = dropped;
}

void CarPart::Check() { GetNode()->SetActive(!IsDropped()); }

void CarPart::Drop(Vec3 center, float force_ratio) {
  SetIsDropped(true);
  Node& node = *GetNode();
  // Loose in the car's surroundings, so that it lies where it fell until they close.
  Node* car = MyBody && MyBody->Base ? MyBody->Base.Get() : node.Root();
  node.SetParent(car->Parent());
  node.SetLayer("DroppedPart");
  if (MyRigidBody) {
    // Physics must take over the body before the push, since a kinematic one does not answer to
    // forces. A ratio of 0.5 pushes with 200.
    MyRigidBody->kinematic = false;
    MyRigidBody->interpolation = RigidBody::Interpolation::Interpolate;
    MyRigidBody->AddExplosionForce(force_ratio * kThrowForce, center, kThrowRadius);
  }
}

void CarPart::Repair() {
  Node& node = *GetNode();
  if (MyRigidBody) {
    MyRigidBody->SetVelocity(Vec3(0));
    MyRigidBody->SetAngularVelocity(Vec3(0));
    MyRigidBody->kinematic = true;
    MyRigidBody->interpolation = RigidBody::Interpolation::None;
  }
  node.SetLayer("Part");
  // The parent comes first, because the rest position and rotation are relative to it.
  if (rest_parent_) node.SetParent(rest_parent_, Node::Keep::LocalPose);
  node.SetLocalPosition(rest_position_);
  node.SetLocalRotation(rest_rotation_);
  // Cleared before Check, which reads the flag to decide whether to show the node.
  SetIsDropped(false);
  Check();
}

float CarPart::GetDistance(Vec3 point) const { return glm::distance(GetNode()->Position(), point); }

void CarPart::GoDance(float time) {
  dancing_ = true;
  leg_seconds_ = time;
  leg_clock_ = 0;
  SetMaterials(kDimmestGlow);
  target_glow_ = 1;
}

void CarPart::EndDance() {
  SetMaterials(0);
  dancing_ = false;
}

void CarPart::OnFrame() {
  if (!dancing_) return;
  leg_clock_ += Time::Delta();
  // A leg of no length counts as finished at once, which also avoids dividing by zero.
  const float flow = leg_seconds_ > 0 ? leg_clock_ / leg_seconds_ : 1;
  const float start = std::max(1 - target_glow_, kDimmestGlow);
  if (flow < 1) {
    SetMaterials(start + std::clamp(flow, 0.0f, 1.0f) * (target_glow_ - start));
  } else {
    SetMaterials(target_glow_);
    leg_clock_ = 0;
    // The first leg climbs from 0.2 to 1. After that the target alternates between 0.2 and 0.8,
    // and each leg starts from one minus its target.
    target_glow_ = std::max(1 - target_glow_, kDimmestGlow);
  }
}

void CarPart::SetMaterials(float glow) {
  for (const auto& renderer : Renderers) {
    if (renderer) renderer->OwnMaterial()->floats[kGlow] = glow;
  }
}

// Unlike OnCreate, replaces references that are already set.
void CarPart::FindRefrences() {
  Node& node = *GetNode();
  MyBody = node.GetAbove<CarBody>();
  MyRigidBody = node.Get<RigidBody>();
  Renderers.clear();
  for (MeshRenderer* renderer : node.GetAllBelow<MeshRenderer>()) Renderers.push_back(renderer);
}

void CarPart::CheckTypeByName() {
  const std::string name = Lowered(GetNode()->Name());
  const std::pair<const char*, Type> kinds[] = {
      {"fender", Type::Fender}, {"bumper", Type::Bumper}, {"trunk", Type::TrunkDoor},
      {"hood", Type::HoodDoor}, {"light", Type::Light},   {"mirror", Type::Mirror},
  };
  // The first word found in table order wins, so "Bumper_Light" is a bumper. With no match MyType
  // stays as it was.
  for (const auto& [word, type] : kinds) {
    if (name.find(word) != std::string::npos) {
      MyType = type;
      return;
    }
  }
}

}  // namespace kolvar
