#pragma once

#include <optional>
#include <string>

#include "car/drive/car_state.h"
#include "car/model/car_consumables.h"
#include "car/ports.h"
#include "core/tables/cars_db.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

class CarBody;

/// The root of every car, and the drive controller of the player's. Physics never pushes it: it
/// moves along its own forward axis, which is +x in a run, and eases its z from lane to lane.
/// A car on display stays `Off`.
class CarMovement : public Component, public ContactListener {
 public:
  using CarState = kolvar::CarState;

  Ref<CarBody> BodyClass;
  Ref<Node> Shadow;                             ///< For display; in a run, the run brings one.
  std::optional<CarConsumables> MyConsumables;  ///< From `SetSettings` on.
  bool IsPlayer = false;
  bool IsToturialMode = false;  ///< The engine never stalls.

  // `SetSettings` takes these from the car's record, which tells their units.
  float MaxSpeed = 0;
  float NormalSpeed = 0;
  float SpeedUpRatio = 2;
  float BrakingRatio = 3;
  float ChangeLineEachMeterTime = 0.1f;
  float MinDistanceForUseConsumable = 0;
  float OilReduceValue = 0.1f;
  float PileReduceValue = 2;
  float TireReduceValue = 0.01f;
  float BreakePadReduceValue = 0.02f;
  float CarRef_StartChance = 0;
  int MaxCapacity = 4;

  float GasReduceIn100Meter = 0.05f;  ///< Burnt each time the frames' speeds add up to 100.
  float StartChance = 0;              ///< That one turn of the starter catches.
  float TimeToStart = 2;              ///< Seconds that the next start will take.

  float DistanceTraveled = 0;  ///< Since the last `SetSettings`.
  int CurrentLine = 0;
  bool IsAccelerating = false;  ///< The pedal is down, whatever the state.
  bool IsHandBraking = false;   ///< The last braking was by hand.
  PassengerList Passengers;     ///< Aboard, in boarding order.

  /// Raised by every `SetCurrentState`, also of the same state, before the state's effects.
  Event<> OnChangeState;

  // Set-up (car_movement_setup.cpp).

  /// The root of a copy of the record's template, not yet set up.
  static CarMovement* Create(const CarsDB::CarClass& record, Node* parent = nullptr);

  /// Takes the record's values, less what wear has cost.
  void SetSettings(const CarsDB::CarClass& record, const std::string& unique_id);
  void RefreshSettings();
  /// For a run, after `SetSettings`.
  void Init(int line, Vec3 position, Vec3 euler, const std::string& unique_id);
  void SetPlayer();
  void InitForGarage(const std::string& unique_id, const CarsDB::CarClass& record);
  /// For display with every part in place.
  void InitForMiniGame(const std::string& unique_id, const CarsDB::CarClass& record);
  void ActiveTutorialMode(int starting_time, float normal_speed, float braking_ratio,
                          float max_speed);
  void RefreshTimeToStartingCar();
  void Gas_CheckForAutoRefill();
  void AddRefrenceByBodyClass(CarBody& body);
  void DesrtroyYourself() { GetNode()->Destroy(); }

  const std::string& UniqueCarName() const { return unique_name_; }
  /// The record that it was first set up with.
  const CarsDB::CarClass& RefrenceCar() const { return record_.value(); }

  // State, speed and pedals (car_movement.cpp).

  CarState CurrentState() const { return state_; }
  void SetCurrentState(CarState state);
  /// Units a second.
  float CurrentSpeed() const { return speed_; }
  void SetCurrentSpeed(float speed) { speed_ = speed; }
  /// What the run's power-up adds to the top speed.
  float ExtraSpeed() const;

  void Start_Acc();
  void End_Acc();
  void Start_Brake(bool hand_brake);
  void End_Brake(bool hand_brake);
  void TurnOff(bool is_out_of_gas);

  // Lanes and road events (car_movement_road.cpp).

  /// `lerp_ratio` multiplies the speed of the move.
  void ChangeLine(int line, float z, float lerp_ratio);
  /// Free steering by `dz`, within the outer lanes. `CurrentLine` stays.
  void GoZ(float dz);
  /// Free steering needs nothing prepared.
  void StartGoZ(float) {}
  void Crash(Vec3 point, bool dont_change_line);
  void Bump();
  void Slide();
  void Fly();
  /// Puts it back on its wheels before a second chance.
  void RefreshForTryAgain();
  void setCameraRatioToNormal();

  // Passengers, horn and near misses (car_movement_passengers.cpp).

  int GetCapacity() const;
  bool CarIsFull() const;
  /// Considers only the first: boards them, or notes that the horn would bring them over.
  void PickUpPassenger(const PassengerList& waiting);
  void Horn();
  void SetNearMiss();

  Ref<PassengerPort> PassengerCanEnterWithHorn;

  KOLVAR_FIELDS(BodyClass, Optional(Shadow), GasReduceIn100Meter)
  KOLVAR_OPERATIONS(setCameraRatioToNormal)

 private:
  /// Fuel at or below this is none.
  static constexpr float kEmptyTank = 0.1f;

  struct LaneEase {
    float from_z, to_z, seconds;
    float clock = 0;
  };
  struct Spin {
    float speed = 0, start_yaw = 0, degrees = 0, seconds = 0, clock = 0;
    CarState state_before = CarState::Moving;
  };
  struct Flight {
    float start_x = 0;
    bool landing = false;
  };

  void OnFrame() override;
  void OnLateFrame() override;
  void OnCollision(const Collision& collision) override;
  /// The run, for the player's car in one; none for a car on display.
  RunPort* Run() const;
  void StopSkidding();

  bool IsDriving() const { return state_ == CarState::Moving || state_ == CarState::Accelerating; }
  void ApplyStateEffects();
  void StepState(float dt);
  void StepStarter(float dt);
  void StepBraking(float dt);
  void ApproachSpeed(float target, float rate, float dt);
  void BurnFuel();
  void WearByDistance();
  void RollForStall();
  void StopEngine();

  void BeginEase(float z);
  void StepLane(float dt);
  void StepSpin(float dt);
  void StepFlight();
  void StandUpright();
  void DropParts(Vec3 point, float force_ratio);
  void ReportContact(Node& other, Vec3 point);

  void CheckExitingPassengers();
  void FinishDropOff(int count);
  void DriveOnAfterStop();
  void StepTripMeters();
  void ProbeNearMiss();

  std::string unique_name_;
  std::optional<CarsDB::CarClass> record_;

  CarState state_ = CarState::Off;
  float speed_ = 0;
  float starter_clock_ = 0;
  bool brake_held_ = false;
  bool skidding_ = false;
  float hand_brake_ratio_ = 1;  ///< 2 while the hand brake brakes.
  mutable int temp_capacity_ = 0;
  float braking_distance_ = 0;
  float fuel_counter_ = 0;
  float last_wear_x_ = 0;
  float distance_since_stall_roll_ = 0;

  std::optional<LaneEase> ease_;
  float ease_rate_ = 1;
  bool holds_lane_in_crash_ = false;
  Spin spin_;
  Flight flight_;

  float last_meter_x_ = 0;
  bool checked_exits_ = false;  ///< During this stop.
  Ref<Node> near_miss_candidate_;
  Ref<Node> last_near_miss_;
};

}  // namespace kolvar
