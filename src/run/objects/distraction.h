#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

class RigidBody;

/// Makes an object burst into loose parts that the solver throws about, and puts them back.
class Distraction : public Component, public ContactListener {
 public:
  Ref<Node> OrginalObj;  ///< The whole model, hidden while the parts fly; may be none.
  std::vector<Ref<Node>> Parts;
  bool SetParentFree = false;  ///< Parts leave their parent when they burst.
  bool IsAuto = false;         ///< Read by nothing.

  // Found from `Parts` and their rest poses when it is created, unless content gives them.
  std::vector<Ref<Node>> PartTransforms;
  std::vector<Ref<RigidBody>> PartRigidbodies;
  std::vector<Vec3> PartPoses;   ///< Local positions.
  std::vector<Vec3> PartAngles;  ///< Local angles.

  bool isDistract = false;

  void Reset();
  /// Once until the next `Reset`.
  void Explode(Vec3 pos, float force);
  /// Takes the parts' present local poses as their rest poses.
  void SetPoeses();

  void OnTriggerEnter(Collider& other) override;

  KOLVAR_FIELDS(Optional(OrginalObj), Parts, SetParentFree, IsAuto)
  KOLVAR_OPERATIONS(Reset, SetPoeses)

 private:
  /// How far the burst reaches.
  static constexpr float kRadius = 10;

  void OnCreate() override;

  std::vector<Ref<Node>> rest_parents_;
};

}  // namespace kolvar
