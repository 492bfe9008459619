#pragma once

#include <optional>

#include "car/ports.h"
#include "run/hud/mirror.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class NpcAvatar;

/// Someone who waves for the taxi from the pavement, rides for a while with the meter running,
/// and pays when set down. Some have a parcel that the driver must fetch first.
class EoPassenger : public EoBase, public PassengerPort, public MirrorRider {
 public:
  Ref<Node> ParticleObj;      ///< The marker over someone who waits.
  Ref<Node> ShipmentIconObj;  ///< Shown over someone with a parcel.

  Ref<NpcAvatar> MyAvatar;  ///< Borrowed from the figures' pool while placed.
  float TargetDistance = 0;
  float CurrentDistance = 0;
  bool NazriPassenger = false;     ///< Rides free in the fasting month.
  bool TutorialPassenger = false;  ///< Rides free, in the lesson.
  bool IsExited = false;
  bool IsAngry = false;  ///< Carried too far past the target.
  bool IsUsed = false;   ///< Has ridden, and never boards again.
  bool WithShipment = false;
  int ShipmentIndex = 0;  ///< Which kind of parcel.
  bool IsLiked = true;    ///< Will like the ride, unless the taxi crashes first.

  /// From 0 to 1 on the way, to 2 over the overshoot that is forgiven, and to 3 beyond it.
  Event<float> OnChangeTripDistance;
  Event<> OnDislike;

  Event<float>& TripDistanceChanged() override { return OnChangeTripDistance; }
  Event<>& Disliked() override { return OnDislike; }
  Asset<Sprite> Face() const override;

  float Meter() const { return meter_; }

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void Deactive() override;

  void EnterCab(Callback<> boarded) override;
  void PickUpShipmentDone();
  void UpdateDistance(float dx) override;
  /// `end` runs once the fare is paid.
  void ExitCab(Vec3 exit_pos, bool angry, Callback<> end);
  void Walk(float x) override;
  void DeactiveShipmentBaseForTutorial();

  KOLVAR_FIELDS(VisualTransform, ParticleObj, ShipmentIconObj)

 private:
  void OnFrame() override;
  void StepWalk(float dt);
  Sequence Board();
  Sequence PayAndLeave();
  void OnRunCrashed();
  void SetFigureBool(std::string_view name, bool value);

  float meter_ = 0;
  bool came_by_horn_ = false;
  bool was_ready_ = false;
  Callback<> boarded_;
  Callback<> paid_;
  int parcel_bonus_ = 0;
  float fare_ratio_ = 1;

  struct WalkOver {
    float from_x = 0, to_x = 0, clock = 0, seconds = 0;
  };
  std::optional<WalkOver> walk_;
};

}  // namespace kolvar
