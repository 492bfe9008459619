#pragma once

#include <span>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/base/curve.h"
#include "engine/scene/node.h"

// What the car asks of the layers above. The higher class implements a port and points `Attached`
// at itself when it is created; an empty port means "not there": a car in the garage has no run.
namespace kolvar {

class CarMovement;

/// Someone who waits for the taxi or rides in it. Only components implement it.
class PassengerPort {
 public:
  bool InCab = false;
  bool IsReadyToExit = false;
  Ref<Node> VisualTransform;  ///< The figure.

  virtual void EnterCab(Callback<> boarded) = 0;
  /// Walks along the pavement to that x.
  virtual void Walk(float x) = 0;
  /// The car has moved on by `dx` with this passenger aboard.
  virtual void UpdateDistance(float dx) = 0;

  /// The implementing component's node.
  Node& PassengerNode();

 protected:
  ~PassengerPort() = default;
};

using PassengerList = std::vector<Ref<PassengerPort>>;

/// Those of the list who still exist, as their own class.
template <class T>
std::vector<T*> PassengersAs(const PassengerList& passengers) {
  std::vector<T*> found;
  for (const auto& passenger : passengers) {
    if (auto* match = dynamic_cast<T*>(passenger.Get())) found.push_back(match);
  }
  return found;
}

/// The run that the player's car drives in.
class RunPort {
 public:
  /// Positions in the camera rig's list of reserve points.
  enum class CameraPoint { Driving = 0, SwitchedOff = 2, Flight = 4 };
  /// The driver's line when the engine catches, by how long that took.
  enum class StartLine { start_ok, start_sakht, start_no };

  static inline Ref<RunPort> Attached;

  /// None until the run has been set up.
  virtual CarMovement* PlayerCar() = 0;
  /// Lane 0 first, which has the largest z.
  virtual std::span<const float> LanesZ() = 0;
  virtual bool IsExtraSpeedBought() = 0;

  virtual void SetCameraTarget(CameraPoint point) = 0;
  virtual void SetCameraLookAt(Node* target) = 0;
  virtual void SetCameraFollowRatio(float ratio) = 0;

  // The engine.
  virtual void SayStartLine(StartLine line) = 0;
  /// It is about to stall, for want of fuel or else of battery.
  virtual void CarGoingToOff(bool is_gas) = 0;
  virtual void OutOfGas() = 0;

  // The road.
  virtual void MakeSkidMark() = 0;
  virtual void StopSkidMark() = 0;
  virtual void ShowSlipDanger() = 0;
  virtual void Car_EnterCollision(CarMovement& car, Node& other, Vec3 point) = 0;
  virtual void MyCar_OnAbuseProbabiltity(Offenses offense) = 0;
  virtual void HornForForawrdCar() = 0;
  /// Whether this node carries a road object that is a traffic car or a police car.
  virtual bool CountsForNearMiss(Node& object) = 0;
  virtual void SetNearMiss(bool right, Node& object) = 0;

  // A jump.
  /// Height as a share of the jump's length, over the jump from 0 to 1.
  virtual const Curve& FlyCurve() = 0;
  virtual float FlyLength() = 0;
  virtual void SetFlyCloud(bool playing) = 0;
  virtual void PlayLandSound() = 0;

  // Passengers.
  virtual void CheckForPassengerEnter() = 0;
  virtual void OnPassengerEnter(PassengerPort& passenger, Vec3 boarded_from) = 0;
  virtual bool CanExitingPassenger() = 0;
  virtual void PassengersWantToExit(Callback<> done, const PassengerList& passengers) = 0;
  virtual void ClearCarIsFullAlert() = 0;

 protected:
  ~RunPort() = default;
};

/// The seasonal event, whose days each have a number of passengers to deliver.
class SeasonPort {
 public:
  static inline Ref<SeasonPort> Attached;

  /// `on_day` hears whether these passengers met the day's target.
  virtual void AddPassenger(int count, Callback<bool> on_day) = 0;
  virtual void OpenGameOver() = 0;

 protected:
  ~SeasonPort() = default;
};

}  // namespace kolvar
