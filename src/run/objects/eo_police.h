#pragma once

#include <string>

#include "core/tables/game_types.h"
#include "run/input/audio_manager.h"
#include "run/objects/eo_obstacle.h"

namespace kolvar {

class Animator;
class RunningSequence;

/// A police car camping by the road. A ticket given near it is noticed: a little later it
/// switches its siren on and chases the taxi, and arrests the driver when it catches up or the
/// taxi stands still. A taxi that gets away until the car is left behind pays for escaping. It
/// acts only while the run is being driven.
class EoPolice : public EoObstacle {
 public:
  enum class PoliceState { Camp, Chase, Arrested };

  Ref<Animator> MyAnimator;  ///< Bools "GoRight" and "GoLeft": the officer walks to the taxi.
  float DetectingPlayerDistance = 30;  ///< How far behind it a ticket is still noticed.
  float DistancePlayerGereftan = 2;    ///< Closer than this behind the taxi, the chase catches it.
  /// Where it stands from the taxi at an arrest; its x also places the point of detection.
  Vec3 OffsetFromPlayerOnArrest{-4, 0, 0};
  Ref<Node> RoofSirenObj;
  AudioManager::AudioPart Audios;  ///< Its own line through the loudspeaker.

  float Speed = 0;
  PoliceState CurrentState = PoliceState::Camp;
  bool CanDetect = false;
  Offenses Noticed = Offenses::NearMiss;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void Deactive() override;
  void OnAccident(Vec3 pos, float force) override;
  void GetCar(bool right);
  void SetStateToGereftan();

  bool IsWaitingToDetect() const;
  bool IsWaitingForZeroSpeed() const;

  KOLVAR_FIELDS(MyAnimator, DetectingPlayerDistance, DistancePlayerGereftan,
                OffsetFromPlayerOnArrest, RoofSirenObj, Audios)

 private:
  static constexpr float kDetectWait = 2;
  static constexpr float kZeroSpeedWait = 1;
  static constexpr float kSideOffset = 3;  ///< From the taxi's z, beside it.
  static constexpr float kSeenDistance = 3;
  static constexpr float kLaneFollow = 10;
  static constexpr float kCrashForce = 6;
  static constexpr float kBurstRadius = 10;
  static constexpr float kNearHit = 2;

  void OnFrame() override;
  void OnTicket(Offenses offense);
  void OnPlayerCrash();
  Sequence WaitForDetecting(float seconds);
  Sequence WaitForZeroSpeedPlayer(float seconds);
  void StartChase();
  void StopWaits();
  void Listen(bool on);
  /// z beside the taxi: towards the near side from the far lanes, and back.
  float SideZ() const;

  bool seen_ = false;
  bool listening_ = false;
  Ref<RunningSequence> detecting_;
  Ref<RunningSequence> zero_speed_;
};

}  // namespace kolvar
