/*
 * Stands in for the run on a workbench road with one car. TestDrive attaches itself as the
 * RunPort, builds the car, passes the controls on to it and answers the calls that the car makes
 * back. Each late frame it moves the camera along and carries scenery, traffic and riders forward,
 * so the road never ends. Riders go from waiting to boarding, riding and leaving by walks that end
 * in callbacks, while hazards and the swipe pad act on the car directly.
 */
#include "car/drive/test_drive.h"

#include <algorithm>

#include "car/drive/car_movement.h"
#include "car/effects/car_audio.h"
#include "car/effects/car_skid_mark.h"
#include "car/effects/car_smoke.h"
#include "car/effects/car_trigger.h"
#include "car/effects/wheel_smoke.h"
#include "car/model/car_body.h"
#include "core/tables/cars_db.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(TestDrive)
KOLVAR_COMPONENT(TestDriveHazard)
KOLVAR_COMPONENT(TestDriveRider)
KOLVAR_COMPONENT(TestDrivePad)

namespace {

/// Skid marks start between the back wheels, a little behind their axle.
constexpr float kSkidBehindAxle = -0.7f;
/// Traffic that is this far behind the car is put back ahead of it.
constexpr float kBehindCamera = 20;
/// Where riders wait, on the far pavement.
constexpr float kPavementZ = 2.7f;

}  // namespace

void TestDrive::OnCreate() { RunPort::Attached = this; }

void TestDrive::OnStart() {
  const CarsDB::CarClass* record = CarsDB::Instance->GetCar(Model);
  // An unknown model leaves car_ empty, which is why the other methods check it.
  if (!record) return;
  CarMovement* car = CarMovement::Create(*record, GetNode());
  // Has to be set before the audio is activated below, which asks PlayerCar for the car.
  car_ = car;
  car->SetPlayer();
  car->SetSettings(*record, UniqueId);
  // The car's front is its local +z, so a yaw of 90 degrees points it along the road's +x. It
  // starts in lane 0.
  car->Init(0, {0, 0, lanes_[0]}, {0, 90, 0}, UniqueId);
  if (CameraRig) camera_offset_ = CameraRig->Position() - car->GetNode()->Position();
  if (MyCarSmoke) MyCarSmoke->Active(car);
  if (MyCarAudio) MyCarAudio->Active();
  if (MyWheelSmoke) MyWheelSmoke->Init(car->BodyClass);
  if (MyCarTrigger) MyCarTrigger->Init(car->GetNode());
}

CarMovement* TestDrive::PlayerCar() { return car_.Get(); }

void TestDrive::GasDown() {
  if (car_) car_->Start_Acc();
}
void TestDrive::GasUp() {
  if (car_) car_->End_Acc();
}
void TestDrive::BrakeDown() {
  if (car_) car_->Start_Brake(false);
}
void TestDrive::BrakeUp() {
  if (car_) car_->End_Brake(false);
}
void TestDrive::HandBrakeDown() {
  if (car_) car_->Start_Brake(true);
}
void TestDrive::HandBrakeUp() {
  if (car_) car_->End_Brake(true);
}

void TestDrive::Horn() {
  if (HornSound) HornSound->Play();
  if (car_) car_->Horn();
}

void TestDrive::LaneUp() { ChangeLane(-1); }
void TestDrive::LaneDown() { ChangeLane(1); }

void TestDrive::ChangeLane(int step) {
  if (!car_) return;
  // CurrentLine is already the lane being headed for, so two quick swipes move the car two lanes.
  // A step past either edge is ignored.
  const int lane = car_->CurrentLine + step;
  if (lane < 0 || lane >= static_cast<int>(lanes_.size())) return;
  car_->ChangeLine(lane, lanes_[lane], 1);
}

void TestDrive::RepairAll() {
  if (!car_) return;
  for (CarPart* part : car_->BodyClass->AllDamagedParts()) part->Repair();
  for (auto item : {ConsumablesType::Pile, ConsumablesType::Oil, ConsumablesType::BrakePad,
                    ConsumablesType::Tire, ConsumablesType::Gas})
    car_->MyConsumables->Reset(item);
  // Speed, braking and starting chance are worked out from the wear, so they are refreshed only
  // after the items have been reset.
  car_->RefreshSettings();
}

void TestDrive::MakeSkidMark() {
  if (!car_ || !MySkidMark) return;
  CarBody& body = *car_->BodyClass;
  std::vector<Node*> back;
  for (const auto& wheel : body.Wheels) {
    // A wheel behind the body's origin is a back wheel. The first two found are used, and with
    // fewer no mark is drawn.
    if (wheel && wheel->LocalPosition().z < 0 && back.size() < 2) back.push_back(wheel);
  }
  if (back.size() < 2) return;
  const Vec3 a = back[0]->LocalPosition();
  const Vec3 b = back[1]->LocalPosition();
  // The slot is kept so that StopSkidMark ends this mark.
  skid_slot_ = MySkidMark->Play(body.WheelParent,
                                {(a.x + b.x) / 2, (a.y + b.y) / 2, kSkidBehindAxle}, a.x - b.x);
}

void TestDrive::StopSkidMark() {
  if (MySkidMark) MySkidMark->Stop(skid_slot_);
}

void TestDrive::Car_EnterCollision(CarMovement& car, Node& other, Vec3 point) {
  if (other.Layer() != Layers::Index("Obstacle")) return;
  // Taking it off the Obstacle layer keeps the same thing from crashing the car again. OnLateFrame
  // restores the layer when it puts traffic back ahead.
  other.SetLayer("Crashed");
  if (CrashSound) CrashSound->Play();
  car.Crash(point, false);
}

void TestDrive::SetNearMiss(bool, Node&) {
  if (NearMissSound) NearMissSound->Play();
  if (NearMissSign) {
    // Switched off first so that a sign still showing from the last near miss is activated anew.
    NearMissSign->SetActive(false);
    NearMissSign->SetActive(true);
  }
}

void TestDrive::CheckForPassengerEnter() {
  if (!car_ || !MyCarTrigger || MyCarTrigger->Passengers.empty()) return;
  PassengerPort* first = MyCarTrigger->Passengers.front().Get();
  // The seat check belongs here because PickUpPassenger does not make it.
  if (first && !first->InCab && !car_->CarIsFull()) car_->PickUpPassenger(MyCarTrigger->Passengers);
}

void TestDrive::OnPassengerEnter(PassengerPort&, Vec3) {
  if (DoorSound) DoorSound->Play();
}

void TestDrive::PassengersWantToExit(Callback<> done, const PassengerList& passengers) {
  std::vector<TestDriveRider*> leaving = PassengersAs<TestDriveRider>(passengers);
  if (leaving.empty() || !car_) {
    // The car stands in the Passenger state until this is called, so it must be called even when
    // nobody walks off.
    done();
    return;
  }
  if (DoorSound) DoorSound->Play();
  // The car drives on once the last of them is on the pavement.
  auto left = std::make_shared<size_t>(leaving.size());
  // The count is shared by the riders' callbacks because it may have to outlive this call. With
  // three riders it falls from 3 to 0, and only the last arrival calls done.
  for (TestDriveRider* rider : leaving) {
    rider->LetOut(car_->GetNode()->Position(), [left, done] {
      if (--*left == 0) done();
    });
  }
}

void TestDrive::PlayLandSound() {
  if (LandSound) LandSound->Play();
}

void TestDrive::OnLateFrame() {
  if (!car_) return;
  const Vec3 at = car_->GetNode()->Position();
  // Only x follows the car, so the view neither sways with lane changes nor rises with jumps.
  if (CameraRig)
    CameraRig->SetPosition({at.x + camera_offset_.x, camera_offset_.y, camera_offset_.z});
  for (Loop& loop : Loops) {
    // A period of zero or less would keep the loop below from ever ending. With a period of 10, a
    // row at 0 and the car at 25, the row moves twice, to 20.
    if (!loop.Row || loop.Period <= 0) continue;
    while (at.x - loop.Row->Position().x > loop.Period) loop.Row->Move({loop.Period, 0, 0});
  }
  for (const auto& traffic : Traffic) {
    if (!traffic || at.x - traffic->Position().x < kBehindCamera) continue;
    // With a spacing of 120 and the car at 200, something at 180 goes to 300.
    traffic->Move({TrafficSpacing, 0, 0});
    traffic->SetLayer("Obstacle");
  }
  for (const auto& rider : Riders) {
    // A rider's own node stays where they boarded while they ride, so without the InCab check they
    // would be put back on the pavement in the middle of a trip.
    if (!rider || rider->InCab || at.x - rider->GetNode()->Position().x < kBehindCamera) continue;
    rider->WaitAt(rider->GetNode()->Position().x + TrafficSpacing);
  }
  // The state's value is the index into StateNames, so a new CarState needs its name at the same
  // place in that list.
  const auto state = static_cast<size_t>(car_->CurrentState());
  if (Status && state < StateNames.size()) Status->text = StateNames[state];
}

void TestDriveHazard::OnTriggerEnter(Collider& other) {
  Node& node = *other.GetNode();
  // SetPlayer puts this tag on the car's node, so traffic does not set off the hazards.
  if (node.Tag() != "Player") return;
  CarMovement* car = node.GetAbove<CarMovement>();
  if (!car) return;
  switch (What) {
    case Kind::Oil:
      car->Slide();
      break;
    case Kind::Jump:
      car->Fly();
      break;
    case Kind::Bump:
      car->Bump();
      break;
  }
}

void TestDriveRider::OnCreate() { VisualTransform = Figure->GetNode(); }

void TestDriveRider::EnterCab(Callback<> boarded) {
  // Ends a walk that the horn may have started, since two walks at once would pull the rider both
  // ways.
  StopSequences();
  Figure->SetBool("WantCab", false);
  CarMovement* car = RunPort::Attached ? RunPort::Attached->PlayerCar() : nullptr;
  const Vec3 door = car ? car->GetNode()->Position() : GetNode()->Position();
  // The door is taken to be 0.9 from the car's centre, on the side of the pavement.
  Run(Stroll({door.x, 0, door.z + 0.9f}, [this, boarded = std::move(boarded)] {
    // Set before the callback, which lets the car drive on, so that the rider is no longer taken
    // for someone waiting.
    InCab = true;
    Figure->GetNode()->SetActive(false);
    boarded();
  }));
}

void TestDriveRider::Walk(float x) {
  StopSequences();
  const Vec3 at = GetNode()->Position();
  Run(Stroll({x, at.y, at.z}, {}));
}

void TestDriveRider::UpdateDistance(float dx) {
  ridden_ += dx;
  // With a trip of 40, the rider is ready once the car has gone 40 units. Nothing happens until
  // the car next checks for exits.
  IsReadyToExit = ridden_ >= TripLength;
}

void TestDriveRider::LetOut(Vec3 car, Callback<> done) {
  // The rider's node did not travel with the car, so it is brought to the door before the figure
  // is shown.
  GetNode()->SetPosition({car.x, 0, car.z + 0.9f});
  InCab = false;
  IsReadyToExit = false;
  Figure->GetNode()->SetActive(true);
  Run(Stroll({car.x, 0, kPavementZ}, std::move(done)));
}

void TestDriveRider::WaitAt(float x) {
  StopSequences();
  // The distance is cleared here and not in LetOut, so a new trip starts from zero only after
  // waiting again.
  ridden_ = 0;
  InCab = false;
  IsReadyToExit = false;
  GetNode()->SetPosition({x, 0, kPavementZ});
  Figure->GetNode()->SetActive(true);
  Figure->SetBool("Walk", false);
  Figure->SetBool("WantCab", true);
}

// Walks to the target a step each frame, then calls arrived if there is one. Both arguments are
// taken by value because the coroutine outlives the call that starts it.
Sequence TestDriveRider::Stroll(Vec3 to, Callback<> arrived) {
  Node& node = *GetNode();
  Figure->SetBool("Walk", true);
  while (glm::distance(node.Position(), to) > 0.05f) {
    const Vec3 step = to - node.Position();
    const float reach = WalkSpeed * Time::Delta();
    // A step that would reach or pass the target lands on it exactly. At 1.6 units a second, a
    // frame of 0.02 seconds covers 0.032.
    node.SetPosition(glm::length(step) <= reach ? to
                                                : node.Position() + glm::normalize(step) * reach);
    // A figure walks toward its own +x; turn it the way it goes.
    if (glm::length(Vec2(step.x, step.z)) > 1e-3f)
      Figure->GetNode()->SetEuler({0, glm::degrees(std::atan2(-step.z, step.x)), 0});
    co_await NextFrame();
  }
  Figure->SetBool("Walk", false);
  Figure->GetNode()->SetEuler({0, 0, 0});
  // Called last, when the figure is at rest, because the callback may hide it.
  if (arrived) arrived();
}

void TestDrivePad::OnEndDrag(const Pointer&) {
  // The whole drag is summed, so one swipe changes one lane however long it is, and less than
  // Reach changes none.
  if (!Drive || std::abs(travel_) < Reach) return;
  // Up the screen is the far side of the road, where lane 0 lies.
  if (travel_ > 0) {
    Drive->LaneUp();
  } else {
    Drive->LaneDown();
  }
}

}  // namespace kolvar
