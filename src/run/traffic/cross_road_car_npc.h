#pragma once

#include <vector>

#include "core/tables/game_types.h"
#include "engine/content/asset.h"
#include "engine/scene/layers.h"
#include "run/objects/eo_obstacle.h"

namespace kolvar {

class CrossRoad;
class Material;
class MeshRenderer;

/// A car of a crossroad's cross street: it drives along its own z between two bounds and comes
/// round again at the far one, in a new paint and at a new speed.
class CrossRoadCarNPC : public EoObstacle {
 public:
  Ref<CrossRoad> MyCrossRoad;
  NpcCarType MyNpcCarType = NpcCarType::Pride;
  LayerMask ObstacleLayer;
  float RayLength = 4;
  float MinZ = -20;  ///< World z of its path's ends.
  float MaxZ = 20;
  std::vector<Ref<MeshRenderer>> MyMeshs;
  std::vector<Asset<Material>> Materials;

  float Speed = 6;  ///< Drawn anew at each round.
  float Acceleration = 3;

  /// By its crossroad, when the crossroad is set up.
  void Init();
  void Randomize();
  void SetRandomMaterial();
  /// Acts only on a change.
  void SetFog(bool on);
  void OnAccident(Vec3 pos, float force) override;
  void Deactive() override;

  float CurrentSpeed() const { return speed_; }

  KOLVAR_FIELDS(Optional(MyCrossRoad), MyNpcCarType, ObstacleLayer, RayLength, MinZ, MaxZ, MyMeshs,
                Materials)

 private:
  static constexpr float kBraking = 6;
  static constexpr float kCrashForce = 6;
  static constexpr float kBurstRadius = 10;
  static constexpr int kWrecksSeenThrough = 3;
  static constexpr float kPastWreck = 0.05f;

  void OnFrame() override;
  /// Whether something that will move off stands within its ray.
  bool PathIsBlocked() const;

  float speed_ = 0;
  bool fog_ = true;
  Vec3 scratch_{0};
};

}  // namespace kolvar
