#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/env_manager.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "run/objects/eo_type.h"
#include "run/world/x_buffer.h"

namespace kolvar {

class CrossRoad;
class EoAmbulance;
class EoBase;
class EoMoneyCar;
class EoPolice;
class Lines;
class Pool;

/// The spawner of a run: one pool for each kind of road object, placed ahead of the car by each
/// kind's rule and removed behind it, and the stretches of road with a traffic rule.
class EoManager : public Component {
 public:
  using EoType = kolvar::EoType;
  using WeatherType = EnvManager::WeatherType;

  /// One kind of road object and the rule by which it spawns.
  struct Eo {
    /// One flag for each lane: true keeps the kind out of it.
    struct BanLine {
      std::vector<bool> Lines;

      bool IsBan(int lane) const { return lane >= 0 && lane < std::ssize(Lines) && Lines[lane]; }

      KOLVAR_FIELDS(Lines)
    };

    std::string Name;  ///< Also names its pool and its stored timer.
    EoType Type = EoType::Passenger;
    float MinDistanceToPlayer = 0;     ///< It spawns at least this far ahead of the car,
    float MinDistanceToLastSpawn = 0;  ///< and this far past the farthest occupied stretch.
    float SpawnChance = 1;             ///< From 0 to 1, each time its turn comes.
    float MinMoveToSpawn = 0;          ///< Distance driven between two turns.
    bool JustOne = false;              ///< At most one on the road.
    bool NotCheckLastEnv = false;      ///< Ignores the occupied stretches.
    float DistanceToDeactive = 30;
    /// A least time between two spawns, of this run's time or of all play time.
    bool CheckMinTime = false;
    bool LocalTime = false;
    float MinTimeToSpawn = 0;  ///< Seconds.
    BanLine Ban;
    std::vector<WeatherType> UnavailbleWeathers;
    std::vector<Template<EoBase>> Prefabs;
    int PrefabsBackUpCount = 20;  ///< The size of its pool.
    std::vector<EoType> DontSpawnWithThisEos;

    // Run state.
    float CurrentMove = 0;  ///< Driven since its last turn.
    Ref<Pool> MyPool;
    // This run's record of the kind, for tuning the table.
    int Spawned = 0;
    float FirstSpawnTime = -1;  ///< Seconds of driving at its first spawn; -1 before it.
    int Passed = 0;             ///< Left behind the car and taken off the road.

    float LastTimeToSpawn() const;
    void SetLastTimeToSpawn(float time) const;
    bool CanSpawn(WeatherType weather) const;
    bool TimerIsOk() const;
    void SetLastTimeTimer() const;
    void ResetTimer() const { SetLastTimeToSpawn(0); }
    bool IsActiveAnyO() const;
    /// A free member of its pool, or none.
    EoBase* GetEo() const;
    /// Seconds on the clock that its timer counts by.
    float Now() const;

    KOLVAR_FIELDS(Name, Type, MinDistanceToPlayer, MinDistanceToLastSpawn, SpawnChance,
                  MinMoveToSpawn, JustOne, NotCheckLastEnv, DistanceToDeactive, CheckMinTime,
                  LocalTime, MinTimeToSpawn, Ban, UnavailbleWeathers, Prefabs, PrefabsBackUpCount,
                  DontSpawnWithThisEos)
  };

  /// How the stretches with a traffic rule are made.
  struct SectionMaker {
    float Distance = 0;  ///< Between two of them.
    float Chance = 0;    ///< That one is made when its turn comes, from 0 to 1.
    float Length = 0;
    float FogPos = 0;              ///< How far ahead the first is made.
    float MinToCreateSection = 0;  ///< Distance driven between two turns.

    float Last = 0;          ///< Where the next starts.
    float PlayerDuring = 0;  ///< Driven since the last turn.

    bool BehindMe(float player_x) const { return Last < player_x; }

    KOLVAR_FIELDS(Distance, Chance, Length, FogPos, MinToCreateSection)
  };

  static inline Ref<EoManager> Instance;

  std::vector<Eo> Eos;
  SectionMaker TrafficSections;
  Ref<Node> PlayerForward;  ///< Nothing spawns beyond its x.
  Ref<Lines> _lines;
  bool DontMakeEO = false;

  std::vector<Ref<EoBase>> ActiveObjects;  ///< In spawn order.
  int eoSpawnCounter = 0;
  float playerLastPlace = 0;

  Ref<EoMoneyCar> CurrentMoneyCar;
  bool MoneyCarActive = false;
  Ref<EoAmbulance> CurrentAmbulance;
  bool AmbulanceActive = false;
  Ref<EoPolice> CurrentPolice;
  bool PoliceActive = false;

  /// How many sections of each type the car has driven into in this run.
  std::array<int, 5> SectionsEntered{};

  int sectionRand = -1;
  SectionType sectionCathcType = SectionType::NoHorn;

  /// The car is inside this section: raised every frame while it is.
  Event<std::shared_ptr<RoadSection>, SectionType> OnEnterSectonsEvent;
  /// The car has passed the end of the run's current section.
  Event<> OnExitSectionsEvent;

  /// Makes every kind's pool.
  void Init();
  /// The frame's spawning, removal and sections.
  void UpdateCarMovement(Node& player);
  /// The car that the spawner follows, once it has been told of it.
  Node* Player() const { return player_; }
  void OnCreatedCrossRoad(CrossRoad& crossroad);
  /// Gives none when there is no passenger kind or no free passenger.
  EoBase* CreatePassengerForToturial(float x, int lane);
  /// Stops the spawner for the rest of the run, and forgets what is on the road.
  void Active_DontMakeState();
  /// Removes what stands at or behind `x`, except `exceptions`.
  void DeativeAllBehindThis(float x, const std::vector<EoBase*>& exceptions);
  /// The same, for threats only.
  void DeleteAllThreatsBehindThis(float x, const std::vector<EoBase*>& exceptions);
  static bool isThread(EoType type);
  bool IsThereThisType(const std::vector<EoType>& types) const;
  static bool isInThereExceptions(const EoBase* e, const std::vector<EoBase*>& exceptions);
  void ClearSideWalk(float a, float b);
  void DeactiveThisItem(EoBase* item);
  bool canSpawnAmbulance() const { return NoSpecialCar(); }
  bool canSpawnPolice() const { return NoSpecialCar(); }
  bool canSpawnMoneyCar() const { return NoSpecialCar(); }
  void MakeRandomSection();

  KOLVAR_FIELDS(Eos, TrafficSections, PlayerForward, _lines, DontMakeEO)

 private:
  /// Redraws of a banned lane before the spawner complains.
  static constexpr int kLaneDrawWarning = 30;

  void OnCreate() override { Instance = this; }

  bool NoSpecialCar() const { return !AmbulanceActive && !PoliceActive && !MoneyCarActive; }
  void TrySpawn(Eo& kind, float player_x, float dx);
  /// A lane that the kind may use, or -1 when it bans them all.
  int DrawLane(const Eo& kind) const;
  void Despawn(float player_x);
  void UpdateSections(float player_x, float dx);
  void Deactivate(float x, const std::vector<EoBase*>& exceptions, bool threats_only);

  std::vector<Ref<EoBase>> deleteCondits;
  std::shared_ptr<RoadSection> last_entered_;  ///< Held, so that a new one is never taken for it.
  Vec3 sp{0};
  Ref<Node> player_;
};

}  // namespace kolvar
