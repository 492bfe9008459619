#pragma once

#include <vector>

#include "arena/um_playable_scene.h"
#include "core/tables/cars_db.h"
#include "engine/content/template.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace kolvar {

class CarMovement;
class SoundClip;
class SoundSource;
class UM_AI;
class UM_Cameras;
class UM_CarMove;
class UM_LifeBar;
class UM_Player;

/// A free-for-all in a walled arena: the opponents take random spawn slots, the player's car its
/// own, and after a short staggered count-in all cars drive and ram each other until they burn.
class UM_Core : public UM_PlayableScene {
 public:
  static inline Ref<UM_Core> Instance;

  LayerMask ObstaclesLayer;  ///< What counts as a hit.
  LayerMask EnvLayer;        ///< The walls, for the bots' eyes.
  PhysicsMaterial CarMaterial;
  bool IsGameStarted = false;
  Ref<Node> CamTransform;  ///< Life bars face it.
  Ref<UM_Player> Player;
  std::vector<Ref<UM_AI>> AIs;
  std::vector<Ref<UM_CarMove>> ActiveCars;  ///< Those still alive, in the order they came.
  Template<> ExplosionParticle;
  Template<UM_LifeBar> LifeBar;
  Ref<UM_Cameras> MyCameras;
  Ref<Node> CenterPos;  ///< The camera watches it until the fight begins.
  Ref<Node> PlayerSpawnPos;
  std::vector<Ref<Node>> SpawnPoses;
  std::vector<bool> spawnPosTakenes;
  int npcMakerCounter = 0;  ///< Bots that stood there from the start.
  Ref<Node> Cars;           ///< Where the cars are put, so that they go with the arena.
  Ref<SoundSource> Sounds;
  Asset<SoundClip> HitClip, HeavyHitClip, WallClip, BellClip;

  void MakeNpcCar(int index, bool withParticle);
  Node* GetRandomSpawnPos();
  void _Start2();
  void DestroyCar(UM_CarMove& cm);
  /// A hit that counted, for its sound; both cars of a hit report it.
  void OnHit(bool betweenCars, float speed);

  KOLVAR_FIELDS(ObstaclesLayer, EnvLayer, CarMaterial, CamTransform, ExplosionParticle, LifeBar,
                MyCameras, CenterPos, PlayerSpawnPos, SpawnPoses, Cars, Sounds, HitClip,
                HeavyHitClip, WallClip, BellClip)

 private:
  /// Seconds from the arena's start to bringing in the player's car.
  static constexpr float kPlayerDelay = 2;
  /// The force of a wreck's blast at its middle, and where it has none left.
  static constexpr float kBlastForce = 700;
  static constexpr float kBlastRadius = 3;
  /// A taken slot is drawn again this many times before the first one is used anyway.
  static constexpr int kSlotDraws = 51;
  /// Speed of a hit above which it sounds heavy.
  static constexpr float kHeavyHit = 22;

  void OnCreate() override;
  void OnStart() override;
  Sequence waitForStart3();
  /// Builds one fighter from a record under an id, at a spawn point.
  UM_CarMove* MakeCar(const CarsDB::CarClass& record, const std::string& id, Node& spawn);

  int64_t last_hit_frame_ = -1;
};

}  // namespace kolvar
