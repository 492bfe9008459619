#pragma once

#include <optional>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/content/asset.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "run/objects/eo_obstacle.h"

namespace kolvar {

class Animator;
class Lines;
class Material;
class MeshRenderer;

/// A traffic car: it drives along its lane towards +x, thinks now and then, brakes behind
/// obstacles or changes lane round them, makes way for the taxi's horn, and crashes when hit.
/// Its node keeps the world's axes, so that its own +x is the way it drives.
class CarNPC : public EoObstacle, public ContactListener {
 public:
  enum class State { Normal, Hurry, Braking, Crash };

  Ref<Animator> MyAnimator;  ///< "Idle" state, "Bump" trigger.
  float NormalSpeed = 6;     ///< Units a second.
  float HighSpeed = 9;
  float SpeedUpRatio = 1.5f;  ///< Share of the way to the wanted speed, a second.
  float SpeedDownRatio = 4;
  NpcCarType MyNpcCarType = NpcCarType::Pride;
  LayerMask ObstaclesLayerForAccident;
  LayerMask ForceToStopLayer;
  float ChangeLineEachMeterTime = 0.35f;   ///< Seconds for each unit of z.
  std::vector<Ref<MeshRenderer>> MyMeshs;  ///< Take the paint.
  std::vector<Asset<Material>> Materials;  ///< The paints.
  std::vector<Ref<Node>> Wheels;
  float WheelRotate = 1;  ///< Degrees for each unit of speed and second.
  bool HurryWants = false;
  float ThinkDelay = 0.4f;  ///< Seconds between decisions.
  Vec3 SensorFwdOffset{0};
  float SensorFwdDistance = 8;
  float SensorFwdForceStopDistance = 3;
  Vec3 SensorRightOffset{0};
  float SensorRightDistance = 6;
  Vec3 SensorLeftOffset{0};
  float SensorLeftDistance = 6;
  LayerMask ObstacleLayer;

  /// The paint that the next car takes, shared by all.
  static int LastMaterialIndex();

  State CurrentState() const { return state_; }
  float CurrentSpeed() const { return speed_; }

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void Deactive() override;
  void OnAccident(Vec3 pos, float force) override;

  void Analyse();
  void AnalyseForHorn();
  void GoRightLine();
  void GoLeftLine();
  /// False while the taxi is in that lane.
  bool isOkInLine(int line) const;
  std::optional<RayHit> Check(Vec3 pos, Vec3 direction, float distance, LayerMask layerM) const;
  std::optional<RayHit> Check(Vec3 pos, Vec3 direction, float distance) const {
    return Check(pos, direction, distance, ObstacleLayer);
  }
  void OnBump();
  void RotateWheels(float speed);
  void SetRandomMaterial();
  /// Authoring tools.
  void FinedMeshes();
  void _init();

  void OnCollision(const Collision& collision) override;

  KOLVAR_FIELDS(Optional(MyAnimator), NormalSpeed, HighSpeed, SpeedUpRatio, SpeedDownRatio,
                MyNpcCarType, ObstaclesLayerForAccident, ForceToStopLayer, ChangeLineEachMeterTime,
                MyMeshs, Materials, Wheels, WheelRotate, HurryWants, ThinkDelay, SensorFwdOffset,
                SensorFwdDistance, SensorFwdForceStopDistance, SensorRightOffset,
                SensorRightDistance, SensorLeftOffset, SensorLeftDistance, ObstacleLayer)
  KOLVAR_OPERATIONS(OnBump, FinedMeshes, _init)

 protected:
  /// The taxi honked at `x` in `lane`.
  virtual void OnHorn(float x, int lane);

 private:
  /// Further from the taxi than this, a car waits, and a crashed one goes at once.
  static constexpr float kWakeDistance = 35;
  /// A crash pushes this many times harder than the blow.
  static constexpr float kCrashForce = 6;
  static constexpr float kBurstRadius = 10;

  struct LaneMove {
    float from_z = 0, to_z = 0, clock = 0, seconds = 0;
  };

  void OnFrame() override;
  void OnLateFrame() override;
  /// Tries the sides, in the order that the lane prefers; brakes when neither is free.
  void Dodge();
  bool SideIsFree(int side) const;
  void StartLaneChange(int line);
  float DistanceToTaxi() const;

  State state_ = State::Normal;
  float speed_ = 0;
  float last_decision_ = 0;
  float sensor_ratio_ = 1;
  std::optional<LaneMove> lane_move_;
  Ref<Lines> lines_;
};

}  // namespace kolvar
