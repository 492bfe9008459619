#pragma once

#include <string>
#include <vector>

#include "car/drive/car_state.h"
#include "car/ports.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/control.h"

namespace kolvar {

class Animator;
class CarAudio;
class CarMovement;
class CarSkidMark;
class CarSmoke;
class CarTrigger;
class TestDriveRider;
class SoundSource;
class Text;
class WheelSmoke;

/// A workbench road on which one car is driven with the run's pedals and keys, so that its states,
/// sounds, smoke and damage can be tried without the rest of a run. It stands in for the run.
class TestDrive : public Component, public RunPort {
 public:
  /// A row of things that repeat along the road, moved on by whole periods as the car passes.
  struct Loop {
    Ref<Node> Row;
    float Period = 10;  ///< Units along x after which the row looks the same.

    KOLVAR_FIELDS(Row, Period)
  };

  CarType Model = CarType::Peykan_Taxi;
  std::string UniqueId = "TestDrive";  ///< Under which the car's wear and looks are saved.
  Ref<Node> CameraRig;
  Ref<CarSmoke> MyCarSmoke;
  Ref<CarAudio> MyCarAudio;
  Ref<CarSkidMark> MySkidMark;
  Ref<WheelSmoke> MyWheelSmoke;
  Ref<CarTrigger> MyCarTrigger;
  Ref<SoundSource> HornSound, CrashSound, LandSound, NearMissSound, DoorSound;
  Ref<Text> Status;
  std::vector<std::string> StateNames;  ///< Shown for each state, in the order of its values.
  Ref<Node> NearMissSign;
  std::vector<Loop> Loops;
  std::vector<Ref<Node>> Traffic;           ///< Put back ahead once they are well behind.
  std::vector<Ref<TestDriveRider>> Riders;  ///< Likewise, once they are off the road.
  float TrafficSpacing = 120;               ///< Along x, from one lap of the traffic to the next.
  Curve JumpCurve{{{0, 0}, {0.5f, 0.16f}, {1, 0}}};
  float JumpLength = 18;

  // The pedals, the horn and the pad.
  void GasDown();
  void GasUp();
  void BrakeDown();
  void BrakeUp();
  void HandBrakeDown();
  void HandBrakeUp();
  void Horn();
  void LaneUp();
  void LaneDown();
  /// Puts every part back and fills the car up, as a garage would.
  void RepairAll();

  CarMovement* PlayerCar() override;
  std::span<const float> LanesZ() override { return lanes_; }
  bool IsExtraSpeedBought() override { return false; }
  void SetCameraTarget(CameraPoint) override {}
  void SetCameraLookAt(Node*) override {}
  void SetCameraFollowRatio(float) override {}
  void SayStartLine(StartLine) override {}
  void CarGoingToOff(bool) override {}
  void OutOfGas() override {}
  void MakeSkidMark() override;
  void StopSkidMark() override;
  void ShowSlipDanger() override {}
  void Car_EnterCollision(CarMovement& car, Node& other, Vec3 point) override;
  void MyCar_OnAbuseProbabiltity(Offenses) override {}
  void HornForForawrdCar() override {}
  bool CountsForNearMiss(Node& object) override { return object.Tag() == "NpcCar"; }
  void SetNearMiss(bool right, Node& object) override;
  const Curve& FlyCurve() override { return JumpCurve; }
  float FlyLength() override { return JumpLength; }
  void SetFlyCloud(bool) override {}
  void PlayLandSound() override;
  void CheckForPassengerEnter() override;
  void OnPassengerEnter(PassengerPort&, Vec3) override;
  bool CanExitingPassenger() override { return true; }
  void PassengersWantToExit(Callback<> done, const PassengerList& passengers) override;
  void ClearCarIsFullAlert() override {}

  KOLVAR_FIELDS(Model, UniqueId, CameraRig, MyCarSmoke, MyCarAudio, MySkidMark, MyWheelSmoke,
                MyCarTrigger, HornSound, CrashSound, LandSound, NearMissSound, DoorSound, Status,
                StateNames, NearMissSign, Loops, Traffic, Riders, TrafficSpacing, JumpCurve,
                JumpLength)
  KOLVAR_OPERATIONS(GasDown, GasUp, BrakeDown, BrakeUp, HandBrakeDown, HandBrakeUp, Horn, LaneUp,
                    LaneDown, RepairAll)

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void ChangeLane(int step);

  std::vector<float> lanes_{0.9f, -1.4f, -3.7f, -6.0f};
  Ref<CarMovement> car_;
  int skid_slot_ = 0;
  Vec3 camera_offset_{0};
};

/// Someone on the workbench road's far pavement who hails the car, gets in when it stops beside
/// them, rides a little way and gets out at the next stop after that.
class TestDriveRider : public Component, public PassengerPort {
 public:
  Ref<Animator> Figure;
  float TripLength = 40;  ///< Units along the road that they ride.
  float WalkSpeed = 1.6f;

  void EnterCab(Callback<> boarded) override;
  void Walk(float x) override;
  void UpdateDistance(float dx) override;
  /// Gets out of the car at `car` and walks back to the pavement, then calls `done`.
  void LetOut(Vec3 car, Callback<> done);
  /// Waits on the pavement again, at `x`.
  void WaitAt(float x);

  KOLVAR_FIELDS(Figure, TripLength, WalkSpeed)

 private:
  void OnCreate() override;
  void OnStart() override { WaitAt(GetNode()->Position().x); }
  Sequence Stroll(Vec3 to, Callback<> arrived);

  float ridden_ = 0;
};

/// A patch of the workbench road that makes the car slide, jump or bump.
class TestDriveHazard : public Component, public ContactListener {
 public:
  enum class Kind { Oil, Jump, Bump };
  Kind What = Kind::Oil;

  KOLVAR_FIELDS(What)

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Turns a swipe on the pad, or W and S, into a lane change.
class TestDrivePad : public Component, public PointerListener {
 public:
  Ref<TestDrive> Drive;
  float Reach = 40;  ///< Canvas units of upward or downward travel that make a swipe.

  KOLVAR_FIELDS(Drive, Reach)

 private:
  void OnBeginDrag(const Pointer&) override { travel_ = 0; }
  void OnDrag(const Pointer& pointer) override { travel_ += pointer.delta.y; }
  void OnEndDrag(const Pointer&) override;

  float travel_ = 0;
};

}  // namespace kolvar
