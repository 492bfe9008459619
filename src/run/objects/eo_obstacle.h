#pragma once

#include <utility>
#include <vector>

#include "core/tables/game_types.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class Collider;
class Distraction;
class RigidBody;

/// A road object that the taxi crashes into.
class EoObstacle : public EoBase {
 public:
  using ObstacleType = kolvar::ObstacleType;

  Ref<Collider> MyCollider;
  Ref<RigidBody> MyRigidbody;
  Ref<Distraction> MyD;                   ///< Its own burst.
  std::vector<Ref<Distraction>> ResetDs;  ///< Others that each spawn puts back together.
  bool NoCinematicCamera = false;
  std::vector<Ref<Node>> CustomCameraSuggests;  ///< Further points for the crash's replay.
  Ref<Node> AccidentParticle;                   ///< Shown by a crash.
  bool playerCarDontChangeLineInCrash = false;
  ObstacleType TypeForQuest = ObstacleType::Block;

  bool isCrashed = false;

  /// Also undoes what the last placement's crash changed, so that no reused obstacle is a ghost.
  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  /// Once a placement.
  virtual void OnAccident(Vec3 pos, float force);

  KOLVAR_FIELDS(Optional(MyCollider), Optional(MyRigidbody), Optional(MyD), ResetDs,
                NoCinematicCamera, CustomCameraSuggests, Optional(AccidentParticle),
                playerCarDontChangeLineInCrash, TypeForQuest)

 protected:
  void OnCreate() override;

 private:
  /// The crash's burst is this much stronger than the blow.
  static constexpr float kBurstRatio = 10;

  /// What a crash changes, as the template made it.
  std::vector<std::pair<Ref<Node>, int>> layers_;
  Quat rest_rotation_ = kNoRotation;
};

}  // namespace kolvar
