/*
 * Sets up the cars and the fake run that the car tests share.
 */
#include "car/car_fixture.h"

#include <algorithm>

#include "engine/content/template.h"

namespace kolvar {

int FakeRun::Count(std::string_view call) const {
  return static_cast<int>(std::ranges::count(Calls, call));
}

CarTest::CarTest() { Template<>("core/tuning").Instantiate(); }

const CarsDB::CarClass& CarTest::Record(CarType type) { return *CarsDB::Instance->GetCar(type); }

CarMovement* CarTest::ShowCar(const std::string& id, CarType type) {
  CarMovement* car = CarMovement::Create(Record(type));
  car->InitForGarage(id, Record(type));
  return car;
}

CarMovement* CarTest::DriveCar(const std::string& id, CarType type) {
  // One run serves all the cars of a test, so its recorded calls add up across them. It is
  // attached and given the car before the car is set up.
  if (!run_) {
    run_ = Node::Create("Run")->Add<FakeRun>();
    RunPort::Attached = run_;
  }
  CarMovement* car = CarMovement::Create(Record(type));
  run_->Car = car;
  car->SetPlayer();
  car->SetSettings(Record(type), id);
  car->Init(0, {0, 0, run_->Lanes[0]}, {0, 90, 0}, id);
  return car;
}

// The limit of 12 seconds covers the 10.5 s start on an empty battery. Releasing the pedal
// afterwards leaves the car Moving, not Accelerating.
void CarTest::StartEngine(CarMovement& car) {
  car.Start_Acc();
  for (int frame = 0; frame < 12 * 60 && car.CurrentState() == CarState::Starting; ++frame) Step();
  car.End_Acc();
}

FakePassenger* CarTest::Passenger(float x) {
  Node* node = Node::Create("Passenger");
  node->SetPosition({x, 0, 2.6f});
  return node->Add<FakePassenger>();
}

}  // namespace kolvar
