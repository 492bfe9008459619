/*
 * Tests how the player's car drives: its states, speed, fuel, wear, lane changes, spins and jumps.
 * Most tests get a car from DriveCar, bring it to Moving with StartEngine, set a speed and then
 * step frames at 60 a second. The car reports to the FakeRun in run_, whose recorded calls show
 * effects that the car itself does not hold. Saved consumables are read while a car is set up, so
 * a test that wants a worn car writes the keys first. Loops that wait for a state have a frame
 * limit, so a state that fails to come ends as a failed check.
 */
#include "car/car_fixture.h"
#include "core/boot/necessary_info.h"
#include "core/storage/user_data.h"
#include "engine/physics/collider.h"

namespace kolvar {
namespace {

using CarDrive = CarTest;
using State = CarState;

// One car serves for all the rows, since SetCurrentState can put it in any state directly. The
// last two rows are states in which the pedal has no effect.
TEST_F(CarDrive, ThePedalsMoveTheStateMachine) {
  struct Case {
    State from;
    void (CarMovement::*pedal)();
    State to;
  };
  const Case cases[] = {
      {State::Off, &CarMovement::Start_Acc, State::Starting},
      {State::Starting, &CarMovement::End_Acc, State::Off},
      {State::Moving, &CarMovement::Start_Acc, State::Accelerating},
      {State::Accelerating, &CarMovement::End_Acc, State::Moving},
      {State::Passenger, &CarMovement::Start_Acc, State::Moving},
      {State::WaitForShipmentPassenger, &CarMovement::Start_Acc, State::Moving},
      {State::Crash, &CarMovement::Start_Acc, State::Starting},
      {State::DriverOut, &CarMovement::Start_Acc, State::DriverOut},
      {State::Fly, &CarMovement::End_Acc, State::Fly},
  };
  CarMovement& car = *DriveCar();
  for (const Case& c : cases) {
    car.SetCurrentState(c.from);
    (car.*c.pedal)();
    EXPECT_EQ(car.CurrentState(), c.to) << static_cast<int>(c.from);
  }
}

TEST_F(CarDrive, EveryAssignmentIsHeardBeforeItsEffects) {
  CarMovement& car = *DriveCar();
  std::vector<State> heard;
  // The listener reads the state from the car, so it must already be the new one when the call
  // comes. Assigning a state the car is already in is heard too, which is why Starting appears
  // twice.
  car.OnChangeState.Add(run_, [&] { heard.push_back(car.CurrentState()); });
  car.SetCurrentState(State::Crash);
  car.Start_Acc();  // out of a crash: off, then straight to the starter
  car.SetCurrentState(State::Starting);
  EXPECT_EQ(heard,
            (std::vector<State>{State::Crash, State::Off, State::Starting, State::Starting}));
}

// The two holds of 0.8 s add up to 1.6 s, more than the 1 s needed, yet the car is still Starting
// because the release set the timer back. Another 0.3 s brings the second hold to 1.1 s and the
// engine catches.
TEST_F(CarDrive, ReleasingTheIgnitionStartsTheTimerAgain) {
  CarMovement& car = *DriveCar();
  car.TimeToStart = 1;
  car.Start_Acc();
  StepSeconds(0.8f);
  car.End_Acc();
  car.Start_Acc();
  StepSeconds(0.8f);
  EXPECT_EQ(car.CurrentState(), State::Starting);
  StepSeconds(0.3f);
  EXPECT_EQ(car.CurrentState(), State::Moving);
}

TEST_F(CarDrive, TheStartTakesLongerOnAWeakBattery) {
  CarMovement& sure = *DriveCar("sure", CarType::FlyingPeykan);  // its starter always catches
  EXPECT_FLOAT_EQ(sure.TimeToStart, 0.5f);
  StartEngine(sure);
  EXPECT_EQ(run_->StartLines.back(), RunPort::StartLine::start_ok);
  EXPECT_FLOAT_EQ(sure.MyConsumables->Pile.Get(),
                  100 - Record(CarType::FlyingPeykan).PileReduceValue);

  // An empty battery adds ten seconds to the half second of a full one. The key is written before
  // the car is made, because the start time is worked out during its set-up.
  UserData::SetFloat("flat_C_Pile", 0);
  CarMovement& flat = *DriveCar("flat");
  EXPECT_FLOAT_EQ(flat.TimeToStart, 10.5f);
  StartEngine(flat);
  EXPECT_EQ(run_->StartLines.back(), RunPort::StartLine::start_no);
  EXPECT_EQ(flat.CurrentState(), State::Moving);
}

// The losses add up, they do not multiply. Empty oil takes 0.3 off the speed and worn-out tyres
// 0.2, so both give 0.5; for braking, tyres take 0.3 and pads 0.2. Half-worn parts cost half: 1 -
// 0.15 - 0.1 = 0.75.
TEST_F(CarDrive, WearLowersTopSpeedAndBraking) {
  struct Case {
    float oil, tire, pads, speed_share, braking_share;
  };
  const Case cases[] = {
      {100, 100, 100, 1, 1},   {0, 0, 100, 0.5f, 0.7f},    {0, 100, 100, 0.7f, 1},
      {100, 0, 0, 0.8f, 0.5f}, {50, 50, 50, 0.75f, 0.75f},
  };
  const CarsDB::CarClass& record = Record(CarType::Peykan_Taxi);
  for (const Case& c : cases) {
    UserData::SetFloat("worn_C_Oil", c.oil);
    UserData::SetFloat("worn_C_Tire", c.tire);
    UserData::SetFloat("worn_C_BrakePad", c.pads);
    CarMovement& car = *ShowCar("worn");
    EXPECT_NEAR(car.MaxSpeed, record.MaxSpeed * c.speed_share, 1e-4) << c.oil << " " << c.tire;
    EXPECT_NEAR(car.BrakingRatio, record.BrakingRatio * c.braking_share, 1e-4)
        << c.tire << " " << c.pads;
  }
}

// With a ratio of 3, a frame keeps 1 - 3/60 = 0.95 of the speed, so 10 becomes 9.5 and the speed
// nears zero without reaching it. The stop is therefore reported once the speed is below 0.1, not
// at zero.
TEST_F(CarDrive, BrakingKeepsMostOfTheSpeedEachFrameAndNeverStops) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.BrakingRatio = 3;
  car.SetCurrentSpeed(10);
  car.Start_Brake(false);
  Step();
  EXPECT_NEAR(car.CurrentSpeed(), 9.5f, 1e-4);
  // Starts at 1 because the frame above has already braked once.
  int frames = 1;
  while (run_->Count("CheckForPassengerEnter") == 0 && frames < 200) {
    EXPECT_GE(car.CurrentSpeed(), 0.1f * 0.95f);
    Step();
    ++frames;
  }
  EXPECT_LT(car.CurrentSpeed(), 0.1f);
  EXPECT_GT(car.CurrentSpeed(), 0);
  EXPECT_EQ(frames, 90);  // 10 × 0.95^n < 0.1 from n = 90 on
  EXPECT_EQ(run_->Count("StopOffence"), 1);
}

TEST_F(CarDrive, TheHandBrakeBrakesTwiceAsHardAndLeavesMarks) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.SetCurrentSpeed(10);
  car.Start_Brake(true);
  Step();
  EXPECT_NEAR(car.CurrentSpeed(), 10 * (1 - 2 * car.BrakingRatio / 60), 1e-4);
  EXPECT_EQ(run_->Count("MakeSkidMark"), 1);
  StepSeconds(0.5f);
  // Read just before the release, with no frame in between, so the loss found afterwards comes
  // from End_Brake itself.
  const float pads = car.MyConsumables->BrakePad;
  car.End_Brake(true);
  EXPECT_EQ(car.CurrentState(), State::Moving);
  EXPECT_LT(car.MyConsumables->BrakePad.Get(), pads);
  EXPECT_EQ(run_->Count("StopSkidMark"), 1);
  car.End_Brake(true);  // no mark runs any more
  EXPECT_EQ(run_->Count("StopSkidMark"), 1);
}

// Sixty frames at speed 10 add up to 600, which is six burns. It is the speed of each frame that
// is summed, not the distance covered: the car moves only about ten units in that second.
TEST_F(CarDrive, FuelBurnsEveryHundredOfTheFramesSpeeds) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  // The normal speed is set to the same value so that the car holds 10 for the whole count.
  car.NormalSpeed = 10;
  car.SetCurrentSpeed(10);
  const float before = car.MyConsumables->Gas;
  Step(60);
  EXPECT_NEAR(car.MyConsumables->Gas.Get(), before - 6 * car.GasReduceIn100Meter, 1e-4);
  // At a time scale of 0 frames still run but no fuel may burn. The scale is put back before the
  // last check so that it does not stay at 0.
  Time::SetScale(0);
  Step(60);
  Time::SetScale(1);
  EXPECT_NEAR(car.MyConsumables->Gas.Get(), before - 6 * car.GasReduceIn100Meter, 1e-4);
}

TEST_F(CarDrive, AnEmptyTankStopsTheCarAndRefillsALittle) {
  UserData::SetFloat("dry_C_Gas", 0.12f);
  CarMovement& car = *DriveCar("dry");
  StartEngine(car);
  // A single frame at 100 fills the hundred, so the small tank is drained within two frames. The
  // tank then holds exactly the refill amount, with nothing carried over from before.
  car.SetCurrentSpeed(100);  // one burn at once
  Step(2);
  EXPECT_EQ(car.CurrentState(), State::Off);
  EXPECT_EQ(run_->Count("OutOfGas"), 1);
  EXPECT_FLOAT_EQ(car.MyConsumables->Gas.Get(), NecessaryInfo::Instance->AutoRefillGas_AddValue);
}

TEST_F(CarDrive, LaneChangesEaseAndSteeringStaysOnTheRoad) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.ChangeLineEachMeterTime = 0.1f;
  car.ChangeLine(1, run_->Lanes[1], 1);
  EXPECT_EQ(car.CurrentLine, 1);
  StepSeconds(0.1f);
  // After 0.1 s of the 0.23 s the car must be strictly between the two lanes, which rules out a
  // jump.
  const float z = car.GetNode()->Position().z;
  EXPECT_LT(z, run_->Lanes[0]);
  EXPECT_GT(z, run_->Lanes[1]);
  StepSeconds(0.15f);  // one lane of 2.3 takes 0.23 s
  EXPECT_FLOAT_EQ(car.GetNode()->Position().z, run_->Lanes[1]);

  // Steering far to either side ends at the first or last lane's z. The lane number stays 1,
  // because GoZ moves the car without changing lane.
  car.GoZ(50);
  StepSeconds(8);
  EXPECT_FLOAT_EQ(car.GetNode()->Position().z, run_->Lanes.front());
  car.GoZ(-50);
  StepSeconds(8);
  EXPECT_FLOAT_EQ(car.GetNode()->Position().z, run_->Lanes.back());
  EXPECT_EQ(car.CurrentLine, 1);

  // While in the Passenger state a lane change is refused and the lane number is left alone.
  car.SetCurrentState(State::Passenger);
  car.ChangeLine(2, run_->Lanes[2], 1);
  EXPECT_EQ(car.CurrentLine, 1);
}

// Taken from the base under the body, the part of the car that a spin turns.
float Yaw(CarMovement& car) { return car.BodyClass->BaseTransform()->LocalEuler().y; }

TEST_F(CarDrive, OilSpinsTheCarFasterTheFasterItGoes) {
  struct Case {
    float speed, seconds;
    int turns;
  };
  const Case cases[] = {{5, 2.9f, 1}, {14, 2, 2}, {18, 1.6f, 3}, {30, 1, 4}};
  for (const Case& c : cases) {
    CarMovement& car = *DriveCar(std::to_string(c.speed));
    StartEngine(car);
    car.SetCurrentSpeed(c.speed);
    car.Slide();
    EXPECT_EQ(car.CurrentState(), State::RotateSlide);
    float turned = 0, last = Yaw(car);
    int frames = 0;
    while (car.CurrentState() == State::RotateSlide && frames < 400) {
      Step();
      const float yaw = Yaw(car);
      // Adding 360 before the remainder carries the sum over the wrap: from 350 to 10 degrees
      // gives 20, not -340. This holds as long as a frame turns less than a full circle; the
      // fastest case turns 1440 / 60 = 24 degrees.
      turned += std::fmod(yaw - last + 360, 360);
      last = yaw;
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, c.seconds, 1.5f / 60) << c.speed;
    EXPECT_NEAR(turned, 360.0f * c.turns, 1) << c.speed;
    EXPECT_EQ(car.CurrentState(), State::Moving);
  }
  EXPECT_EQ(run_->Count("ShowSlipDanger"), 4);
}

// The second slick arrives while the state is RotateSlide. If it were remembered as the state to
// return to, the spin would not end in Accelerating.
TEST_F(CarDrive, ASpinReturnsToTheStateBeforeTheFirstSlick) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.Start_Acc();
  car.SetCurrentSpeed(14);
  car.Slide();
  StepSeconds(0.5f);
  car.Slide();  // a second slick in the middle of the spin
  StepSeconds(3);
  EXPECT_EQ(car.CurrentState(), State::Accelerating);
}

// During the spin the state is RotateSlide, so letting go of a pedal has to change the state kept
// for afterwards. Otherwise the car would go on braking or accelerating with no pedal held.
TEST_F(CarDrive, APedalLetGoOfDuringASpinIsNotHeldAfterIt) {
  for (bool brake : {true, false}) {
    CarMovement& car = *DriveCar(brake ? "braking" : "accelerating");
    StartEngine(car);
    car.SetCurrentSpeed(14);
    if (brake) {
      car.Start_Brake(false);
    } else {
      car.Start_Acc();
    }
    car.Slide();
    StepSeconds(0.5f);
    if (brake) {
      car.End_Brake(false);
    } else {
      car.End_Acc();
    }
    StepSeconds(3);
    EXPECT_EQ(car.CurrentState(), State::Moving) << (brake ? "brake" : "accelerator");
  }
}

TEST_F(CarDrive, SlowOrFlyingCarsDoNotSpin) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.SetCurrentSpeed(3.9f);
  // Lowered along with the speed so that the car is not drawn back up to its normal speed.
  car.NormalSpeed = 3.9f;
  car.Slide();
  EXPECT_EQ(car.CurrentState(), State::Moving);
  car.Fly();
  car.Slide();
  EXPECT_EQ(car.CurrentState(), State::Fly);
}

TEST_F(CarDrive, AJumpFliesItsLengthAndLands) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.Fly();
  float highest = 0;
  int frames = 0;
  while (car.CurrentState() == State::Fly && frames < 300) {
    Step();
    highest = std::max(highest, car.GetNode()->Position().y);
    ++frames;
  }
  EXPECT_EQ(car.CurrentState(), State::Moving);
  EXPECT_FLOAT_EQ(car.GetNode()->Position().y, 0);
  // The run's flight curve peaks at 0.15 and is scaled by the flight length of 20, which gives a
  // height of 3.
  EXPECT_NEAR(highest, 0.15f * 20, 0.1f);
  EXPECT_NEAR(frames / 60.0f, 20 / 15.0f, 0.05f);  // 20 units at 15 a second
  EXPECT_EQ(run_->Count("PlayLandSound"), 1);
  EXPECT_EQ(run_->Count("CloudOff"), 1);
}

// The second call finds the car already in the Crash state and is ignored, so the saved crash
// counter stands at 1, not 2.
TEST_F(CarDrive, ACrashStopsTheCarAtOnceAndIsAcceptedOnce) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.SetCurrentSpeed(8);
  car.Crash(car.GetNode()->Position() + Vec3(2, 0, 0), false);
  car.Crash(car.GetNode()->Position(), false);
  Step();
  EXPECT_EQ(car.CurrentState(), State::Crash);
  EXPECT_EQ(car.CurrentSpeed(), 0);
  EXPECT_EQ(UserData::GetInt("taxi_DBPCounter"), 1);
}

// No run exists here, since DriveCar is not called; the unchanged position and the Off state are
// the whole proof.
TEST_F(CarDrive, ADisplayedCarNeverMovesNorReportsContacts) {
  CarMovement& car = *ShowCar("shown");
  Build("{'name': 'Wall', 'position': [0, 0.8, 0], 'BoxCollider': {'size': [1, 1, 1]}}");
  const Vec3 at = car.GetNode()->Position();
  Step(60);
  EXPECT_EQ(car.GetNode()->Position(), at);
  EXPECT_EQ(car.CurrentState(), State::Off);
}

TEST_F(CarDrive, DistanceWearsOilAndTyres) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  car.SetCurrentSpeed(car.NormalSpeed);
  while (car.GetNode()->Position().x < 2.5f * car.MinDistanceForUseConsumable) Step();
  EXPECT_NEAR(car.MyConsumables->Oil.Get(), 100 - 2 * car.OilReduceValue, 1e-4);
  EXPECT_NEAR(car.MyConsumables->Tire.Get(), 100 - 2 * car.TireReduceValue, 1e-4);
  // A bump costs one point of tyre at once, on top of the wear by distance.
  car.Bump();
  EXPECT_NEAR(car.MyConsumables->Tire.Get(), 99 - 2 * car.TireReduceValue, 1e-4);
}

}  // namespace
}  // namespace kolvar
