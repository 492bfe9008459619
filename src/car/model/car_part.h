#pragma once

#include <string_view>
#include <vector>

#include "core/storage/saved.h"
#include "core/tables/game_types.h"
#include "engine/scene/component.h"

namespace kolvar {

class CarBody;
class MeshRenderer;
class RigidBody;

/// A piece of the body that a crash can knock off. Its node's name is part of a save key.
class CarPart : public Component {
 public:
  using Type = CarPartType;

  Ref<CarBody> MyBody;
  Type MyType = Type::Fender;
  Ref<RigidBody> MyRigidBody;
  std::vector<Ref<MeshRenderer>> Renderers;  ///< Its own and its children's.

  /// The flag of one part of any car, which need not be in the scene.
  static Saved<bool> DroppedFlag(std::string_view car_id, std::string_view part_name);

  bool IsDropped() const;
  void SetIsDropped(bool dropped);
  /// Shows it exactly when it is not dropped.
  void Check();
  /// Throws it away from `center`; `force_ratio` is 1 for a crash at top speed.
  void Drop(Vec3 center, float force_ratio);
  void Repair();
  float GetDistance(Vec3 point) const;

  /// Makes it pulse with light, `time` seconds each way.
  void GoDance(float time);
  void EndDance();
  void SetMaterials(float glow);

  // Rig tools.
  void FindRefrences();
  void CheckTypeByName();

  KOLVAR_FIELDS(Optional(MyBody), MyType, Optional(MyRigidBody), Renderers)

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Node> rest_parent_;
  Vec3 rest_position_{0};
  Quat rest_rotation_ = kNoRotation;

  bool dancing_ = false;
  float leg_seconds_ = 0;
  float leg_clock_ = 0;
  float target_glow_ = 0;
};

}  // namespace kolvar
