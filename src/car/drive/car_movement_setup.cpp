/*
 * Fills a car's figures from its database record and places it on the road. SetSettings is the
 * core that the garage, the mini game and RefreshSettings share; it copies the record and lowers
 * speed, braking and starting chance by the wear of the consumables. The lowered figures are
 * stored, not worked out on use, so a change of wear shows only after RefreshSettings. That call
 * also overwrites the figures set by ActiveTutorialMode.
 */
#include "car/drive/car_movement.h"
#include "car/drive/tuning.h"
#include "car/model/car_body.h"
#include "engine/base/random.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(CarMovement)
namespace {

/// One turn of the starter, and the longest that the starter is tried before the engine
/// catches anyway.
constexpr float kStarterTurn = 0.5f;
constexpr float kLongestStart = 10;

/// What worn items leave of a figure: each takes its share of the figure times its wear.
float Derated(float figure, float share_a, float level_a, float share_b, float level_b) {
  // The two losses are added, not multiplied. A figure of 100 with shares of 0.2 and 0.1, both
  // items half worn, gives 100 * (1 - 0.1 - 0.05) = 85.
  const float full = CarConsumables::kFull;
  return figure * (1 - share_a * (1 - level_a / full) - share_b * (1 - level_b / full));
}

}  // namespace

CarMovement* CarMovement::Create(const CarsDB::CarClass& record, Node* parent) {
  return record.Prefab.Instantiate(parent)->Get<CarMovement>();
}

void CarMovement::SetSettings(const CarsDB::CarClass& record, const std::string& unique_id) {
  // The first record and name are kept for RefreshSettings, which passes these very fields back
  // in.
  if (!record_) record_ = record;
  if (unique_name_.empty()) unique_name_ = unique_id;

  if (BodyClass) BodyClass->MyType = record.Type;
  DistanceTraveled = 0;
  // Replaces the whole object, so references into the earlier consumables must not be kept across
  // this call.
  MyConsumables.emplace(unique_id);

  MinDistanceForUseConsumable = record.MinDistanceForUseConsumable;
  OilReduceValue = record.OilReduceValue;
  PileReduceValue = record.PileReduceValue;
  TireReduceValue = record.TireReduceValue;
  BreakePadReduceValue = record.BreakePadReduceValue;
  NormalSpeed = record.NormalSpeed;
  SpeedUpRatio = record.SpeedUpRatio;
  ChangeLineEachMeterTime = record.ChangeLineEachMeterTime;
  CarRef_StartChance = record.StartingChance;
  MaxCapacity = record.MaxCapacity;

  const NecessaryInfo& tuning = Tuning();
  const CarConsumables& wear = *MyConsumables;
  MaxSpeed = Derated(record.MaxSpeed, tuning.InfluxOilOnMaxSpeedPercent, wear.Oil,
                     tuning.InfluxTireOnMaxSpeedPercent, wear.Tire);
  BrakingRatio = Derated(record.BrakingRatio, tuning.InfluxTireOnBrakeTimePercent, wear.Tire,
                         tuning.InfluxBreakePadOnBrakeTimePercent, wear.BrakePad);
  // Comes last because it needs both the consumables and the starting chance set above.
  RefreshTimeToStartingCar();
}

void CarMovement::RefreshSettings() {
  if (record_) SetSettings(*record_, unique_name_);
}

void CarMovement::Init(int line, Vec3 position, Vec3 euler, const std::string& unique_id) {
  if (BodyClass) BodyClass->Init(unique_id);
  CurrentLine = line;
  GetNode()->SetPosition(position);
  GetNode()->SetEuler(euler);
  SetCurrentState(CarState::Off);
  // Without this the first trip step would count the move to the starting position as distance
  // driven.
  last_meter_x_ = position.x;
  // Has an effect only once SetSettings has created the consumables, so that call comes before
  // Init.
  Gas_CheckForAutoRefill();
}

void CarMovement::SetPlayer() {
  IsPlayer = true;
  GetNode()->SetTag("Player");
  // The run lays a shadow of its own under the player's car.
  if (Shadow) Shadow->SetActive(false);
}

void CarMovement::InitForGarage(const std::string& unique_id, const CarsDB::CarClass& record) {
  if (!record_) record_ = record;
  // Set here because SetSettings fills in the name only when it is still empty.
  unique_name_ = unique_id;
  SetSettings(record, unique_id);
  if (BodyClass) BodyClass->Init(unique_id);
}

void CarMovement::InitForMiniGame(const std::string& unique_id, const CarsDB::CarClass& record) {
  if (!record_) record_ = record;
  unique_name_ = unique_id;
  SetSettings(record, unique_id);
  if (BodyClass) BodyClass->InitForMiniGame(unique_id);
}

void CarMovement::ActiveTutorialMode(int starting_time, float normal_speed, float braking_ratio,
                                     float max_speed) {
  MaxSpeed = max_speed;
  NormalSpeed = normal_speed;
  BrakingRatio = braking_ratio;
  TimeToStart = static_cast<float>(starting_time);
  IsToturialMode = true;
}

void CarMovement::RefreshTimeToStartingCar() {
  const float battery = MyConsumables ? MyConsumables->Pile.Get() : CarConsumables::kFull;
  // A chance of 0.8 with a half-full battery and an influence of 1 gives 0.4. A car without
  // consumables counts as fully charged.
  StartChance =
      CarRef_StartChance * battery / CarConsumables::kFull * Tuning().InfluxPilOnStartPercent;
  TimeToStart = 0;
  // Each failed draw adds another half second. The result lies between 0.5 and 10.5, since a
  // failure at exactly 10 still adds one turn.
  do {
    TimeToStart += kStarterTurn;
  } while (!(Random::Value() < StartChance) && TimeToStart <= kLongestStart);
}

void CarMovement::Gas_CheckForAutoRefill() {
  if (MyConsumables && MyConsumables->Gas <= kEmptyTank)
    MyConsumables->Gas = Tuning().AutoRefillGas_AddValue;
}

void CarMovement::AddRefrenceByBodyClass(CarBody& body) { BodyClass = &body; }

}  // namespace kolvar
