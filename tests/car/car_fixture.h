#pragma once

#include <string>
#include <vector>

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/tables/cars_db.h"
#include "support/world_test.h"

namespace kolvar {

/// A run as the car sees it, that writes down what it is told.
class FakeRun : public Component, public RunPort {
 public:
  Ref<CarMovement> Car;
  std::vector<float> Lanes{0.9f, -1.4f, -3.7f, -6.0f};
  std::vector<std::string> Calls;  ///< By name, in order.
  std::vector<StartLine> StartLines;
  std::vector<CameraPoint> CameraPoints;
  bool ExtraSpeed = false;
  bool PassengersMayLeave = true;
  Callback<> LetOut;  ///< The car's call for when the leaving passengers are out.
  PassengerList LeavingPassengers;
  std::vector<Node*> NearMisses;
  Curve Flight{{{0, 0}, {0.5f, 0.15f}, {1, 0}}};

  int Count(std::string_view call) const;

  CarMovement* PlayerCar() override { return Car.Get(); }
  std::span<const float> LanesZ() override { return Lanes; }
  bool IsExtraSpeedBought() override { return ExtraSpeed; }
  void SetCameraTarget(CameraPoint point) override { CameraPoints.push_back(point); }
  void SetCameraLookAt(Node*) override { Calls.push_back("SetCameraLookAt"); }
  void SetCameraFollowRatio(float) override { Calls.push_back("SetCameraFollowRatio"); }
  void SayStartLine(StartLine line) override { StartLines.push_back(line); }
  void CarGoingToOff(bool is_gas) override {
    Calls.push_back(is_gas ? "OffForGas" : "OffForBattery");
  }
  void OutOfGas() override { Calls.push_back("OutOfGas"); }
  void MakeSkidMark() override { Calls.push_back("MakeSkidMark"); }
  void StopSkidMark() override { Calls.push_back("StopSkidMark"); }
  void ShowSlipDanger() override { Calls.push_back("ShowSlipDanger"); }
  void Car_EnterCollision(CarMovement&, Node&, Vec3) override { Calls.push_back("Collision"); }
  void MyCar_OnAbuseProbabiltity(Offenses offense) override {
    Calls.push_back(offense == Offenses::Horn ? "HornOffence" : "StopOffence");
  }
  void HornForForawrdCar() override { Calls.push_back("HornForForawrdCar"); }
  bool CountsForNearMiss(Node& object) override { return object.Tag() == "NpcCar"; }
  void SetNearMiss(bool, Node& object) override { NearMisses.push_back(&object); }
  const Curve& FlyCurve() override { return Flight; }
  float FlyLength() override { return 20; }
  void SetFlyCloud(bool playing) override { Calls.push_back(playing ? "CloudOn" : "CloudOff"); }
  void PlayLandSound() override { Calls.push_back("PlayLandSound"); }
  void CheckForPassengerEnter() override { Calls.push_back("CheckForPassengerEnter"); }
  void OnPassengerEnter(PassengerPort&, Vec3) override { Calls.push_back("OnPassengerEnter"); }
  bool CanExitingPassenger() override { return PassengersMayLeave; }
  void PassengersWantToExit(Callback<> done, const PassengerList& passengers) override {
    LetOut = std::move(done);
    LeavingPassengers = passengers;
  }
  void ClearCarIsFullAlert() override {}
};

/// Someone waiting on the pavement, or riding.
class FakePassenger : public Component, public PassengerPort {
 public:
  Callback<> Boarded;
  std::vector<float> WalkedTo;
  float Ridden = 0;

  void EnterCab(Callback<> boarded) override { Boarded = std::move(boarded); }
  void Walk(float x) override { WalkedTo.push_back(x); }
  void UpdateDistance(float dx) override { Ridden += dx; }
};

/// Real cars from the table, on display or on a road of four lanes.
class CarTest : public WorldTest {
 protected:
  /// With the game's tuning values.
  CarTest();

  static const CarsDB::CarClass& Record(CarType type);

  /// As the garage shows it.
  CarMovement* ShowCar(const std::string& id, CarType type = CarType::Peykan_Taxi);
  /// The player's, standing in lane 0 at x = 0, switched off.
  CarMovement* DriveCar(const std::string& id = "taxi", CarType type = CarType::Peykan_Taxi);
  /// Takes it through the starter, holding the accelerator, until it moves.
  void StartEngine(CarMovement& car);
  FakePassenger* Passenger(float x);

  FakeRun* run_ = nullptr;
};

}  // namespace kolvar
