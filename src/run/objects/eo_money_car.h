#pragma once

#include <optional>

#include "engine/content/template.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "run/input/audio_manager.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class Eo_Coin_Visual;

/// An armoured van that comes up from behind under the same warning as the ambulance, overtakes
/// the taxi and weaves on ahead of it, spilling a trail of coins to be driven over. Touching it is
/// a crash. It places and removes itself.
class EoMoneyCar : public EoBase, public ContactListener {
 public:
  // Coming up from behind, as the ambulance does.
  float Speed = 13;
  float DistanceToCopyLine = 12;
  float SpeedToChangeLine = 5;
  float DistanceToForwardDeactive = 45;
  AudioManager::AudioPart MyAudio;

  // The trail.
  int CoinCount = 10;
  Template<Eo_Coin_Visual> Prefab;

  // Weaving ahead.
  float ThinkDelay = 0.5f;
  Vec3 SensorFwdOffset{0};
  float SensorFwdDistance = 8;
  Vec3 SensorRightOffset{0};
  float SensorRightDistance = 8;
  Vec3 SensorLeftOffset{0};
  float SensorLeftDistance = 8;
  LayerMask ObstacleLayer;
  float ChangeLineEachMeterTime = 0.2f;  ///< Seconds for each unit of z.

  bool IsCrashed = false;
  bool lineDeactivated = false;
  bool canMake = false;    ///< The trail may grow.
  bool checkLine = false;  ///< Its lane has been found since it overtook.
  int _dropedCoint = 0;
  float lastDropX = 0;
  float distance = 0;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void Deactive() override;

  void Analyse();
  void GoRightLine();
  void GoLeftLine();
  void CheckForDroping();
  void DropCoin();
  std::optional<RayHit> Check(Vec3 pos, Vec3 direction, float distance) const;
  bool IsChangingLane() const { return lane_move_.has_value(); }

  KOLVAR_FIELDS(Speed, DistanceToCopyLine, SpeedToChangeLine, DistanceToForwardDeactive, MyAudio,
                CoinCount, Prefab, ThinkDelay, SensorFwdOffset, SensorFwdDistance,
                SensorRightOffset, SensorRightDistance, SensorLeftOffset, SensorLeftDistance,
                ObstacleLayer, ChangeLineEachMeterTime)

 private:
  /// A clear road still makes it change lane four times in five.
  static constexpr float kKeepLaneChance = 0.2f;
  /// It starts its trail this far ahead of the taxi.
  static constexpr float kTrailAhead = 3;
  /// A coin at least every so many units.
  static constexpr float kCoinSpacing = 1;

  struct LaneMove {
    float from_z = 0, to_z = 0, clock = 0, seconds = 0;
  };

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void HideLine();
  bool SideIsClear(int side) const;
  void StartLaneChange(int line);
  void FindLane();

  std::optional<LaneMove> lane_move_;
  float last_think_ = 0;
};

}  // namespace kolvar
