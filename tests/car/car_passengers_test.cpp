/*
 * Drives a car against fake passengers and a fake run, and checks how picking up, dropping off,
 * metering and near misses move its state. A pick-up starts with PickUpPassenger and ends when the
 * test calls the passenger's Boarded callback; a drop-off starts at a braked crawl and ends with
 * run_->LetOut(). Between those two calls the car sits in State::Passenger, and several tests
 * change its state there to see what the closing callback does. The fakes record what the car told
 * them, so the checks read run_ and the passengers as well as the car.
 */
#include "car/car_fixture.h"
#include "core/boot/main_manager.h"
#include "core/tables/specials_db.h"
#include "engine/physics/collider.h"

namespace kolvar {
namespace {

class CarPassengers : public CarTest {
 protected:
  /// Brakes to a crawl and steps, which is where the car stops for whoever has arrived.
  void StopAtCrawl(CarMovement& car) {
    // The brake goes on before the speed is forced down, so that the one Step sees a car that is
    // both braking and almost still.
    car.Start_Brake(false);
    car.SetCurrentSpeed(0.05f);
    Step();
  }

  /// Seats a passenger who has already arrived.
  void SeatOneWhoHasArrived(CarMovement& car) {
    FakePassenger* rider = Passenger(0);
    rider->IsReadyToExit = true;
    car.Passengers.push_back(Ref<PassengerPort>::Cast(rider));
  }
};
using State = CarState;

// PickUpPassenger takes a list, so a single fake is wrapped into a list of one.
PassengerList Offer(FakePassenger* passenger) { return {Ref<PassengerPort>::Cast(passenger)}; }

TEST_F(CarPassengers, TheExtraSeatUpgradeAddsOne) {
  CarMovement& car = *DriveCar();
  EXPECT_EQ(car.GetCapacity(), 4);
  SpecialsDB::Instance->GetByType(SpecialsDB::Type::ExtraPassenger)->SetIsBought(true);
  EXPECT_EQ(car.GetCapacity(), 5);
  // Fullness is checked before each seat is taken, so the fifth pass proves that the car with four
  // aboard still has the bought seat free. The riders go straight into Passengers, since only
  // their number matters here.
  for (int seat = 0; seat < 5; ++seat) {
    EXPECT_FALSE(car.CarIsFull());
    car.Passengers.push_back(Ref<PassengerPort>::Cast(Passenger(0)));
  }
  EXPECT_TRUE(car.CarIsFull());
}

TEST_F(CarPassengers, ANearPassengerBoardsAndAFartherOneComesAtTheHorn) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  // The three arguments fall on different sides of the car's limits: 1.4 boards at once, 1.8 is
  // left standing until the horn, and 2.5 does not come even then.
  FakePassenger* near = Passenger(1.4f);
  car.PickUpPassenger(Offer(near));
  EXPECT_EQ(car.CurrentState(), State::Passenger);
  // Boarded is filled in by the car when it accepts the passenger. The assertion stops the test
  // here if that did not happen, because the next line calls it.
  ASSERT_TRUE(near->Boarded);
  near->Boarded();
  EXPECT_EQ(car.CurrentState(), State::Moving);
  EXPECT_EQ(car.Passengers.size(), 1u);
  EXPECT_EQ(run_->Count("OnPassengerEnter"), 1);
  near->Boarded();  // a second call does not seat them twice
  EXPECT_EQ(car.Passengers.size(), 1u);

  FakePassenger* hailing = Passenger(1.8f);
  car.PickUpPassenger(Offer(hailing));
  EXPECT_EQ(car.CurrentState(), State::Moving);
  car.Horn();
  // One entry means one walk, and its value 0 is where the passenger was sent.
  EXPECT_EQ(hailing->WalkedTo, std::vector<float>{0});
  EXPECT_EQ(run_->Count("HornForForawrdCar"), 1);
  EXPECT_EQ(run_->Count("HornOffence"), 1);

  FakePassenger* far = Passenger(2.5f);
  car.PickUpPassenger(Offer(far));  // another offer forgets the one hailed before
  car.Horn();
  EXPECT_TRUE(far->WalkedTo.empty());
  // Still one walk after the second horn, so the hailed passenger was not called again.
  EXPECT_EQ(hailing->WalkedTo.size(), 1u);
}

TEST_F(CarPassengers, BoardingWithTheBrakeHeldGoesBackToBraking) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  // The brake is already held when boarding starts. That is why the end of boarding leads to
  // Braking here and to Moving in the test above.
  car.Start_Brake(false);
  FakePassenger* passenger = Passenger(0.5f);
  car.PickUpPassenger(Offer(passenger));
  passenger->Boarded();
  EXPECT_EQ(car.CurrentState(), State::Braking);
}

TEST_F(CarPassengers, TheEndOfABoardingLeavesACrashedStalledOrFlyingCarAsItIs) {
  for (State meanwhile : {State::Crash, State::Off, State::Fly}) {
    // Each round hands DriveCar a different string, made from the state's number, so the three
    // cars do not share one.
    CarMovement& car = *DriveCar(std::to_string(static_cast<int>(meanwhile)));
    StartEngine(car);
    FakePassenger* passenger = Passenger(0.5f);
    car.PickUpPassenger(Offer(passenger));
    // The state changes while the boarding is still pending, after the offer and before the
    // callback. The callback must not overwrite it with Moving or Braking.
    car.SetCurrentState(meanwhile);
    passenger->Boarded();
    EXPECT_EQ(car.CurrentState(), meanwhile);
    EXPECT_EQ(car.Passengers.size(), 1u);  // the bookkeeping is still done
  }
}

TEST_F(CarPassengers, ThoseWhoHaveArrivedLeaveTogetherAtTheNextStop) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  FakePassenger* riders[] = {Passenger(0), Passenger(0), Passenger(0)};
  for (FakePassenger* rider : riders) car.Passengers.push_back(Ref<PassengerPort>::Cast(rider));
  // The first and third riders are ready and the second is not, so a single stop should let two
  // out and keep one.
  riders[0]->IsReadyToExit = riders[2]->IsReadyToExit = true;

  StopAtCrawl(car);
  EXPECT_EQ(car.CurrentState(), State::Passenger);
  EXPECT_EQ(run_->LeavingPassengers.size(), 2u);
  EXPECT_EQ(car.Passengers.size(), 1u);
  run_->LetOut();
  // StopAtCrawl left the brake on, so the end of the drop-off returns to Braking.
  EXPECT_EQ(car.CurrentState(), State::Braking);

  // Nobody else is ready: the stop changes nothing, and driving on re-arms the check.
  run_->LeavingPassengers.clear();
  // This step spends the stop's check while nobody is ready. The rider who becomes ready on the
  // next line is therefore not let out by the second Step, though the car still stands braked.
  Step();
  riders[1]->IsReadyToExit = true;
  Step();
  EXPECT_TRUE(run_->LeavingPassengers.empty());
  // Releasing the brake and stepping once arms the check again; without these two lines the
  // following stop would let nobody out.
  car.End_Brake(false);
  Step();
  StopAtCrawl(car);
  EXPECT_EQ(run_->LeavingPassengers.size(), 1u);
}

TEST_F(CarPassengers, TheEndOfADropOffLeavesACrashedCarCrashed) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  SeatOneWhoHasArrived(car);
  StopAtCrawl(car);
  // The crash comes while the passenger is still getting out, so LetOut finds a state other than
  // Passenger and must leave it alone.
  car.SetCurrentState(State::Crash);
  run_->LetOut();
  EXPECT_EQ(car.CurrentState(), State::Crash);
}

/// The seasonal event's count of the day's passengers.
class FakeSeason : public Component, public SeasonPort {
 public:
  int Delivered = 0;
  int Target = 2;
  bool GameOverOpened = false;

  // Answers before returning, with whether the day's target is now met. With Target at 2, the
  // first passenger gives false and the second gives true.
  void AddPassenger(int count, Callback<bool> on_day) override {
    Delivered += count;
    on_day(Delivered >= Target);
  }
  void OpenGameOver() override { GameOverOpened = true; }
};

TEST_F(CarPassengers, InTheSeasonalEventTheDaysLastPassengerEndsTheDay) {
  Node* holder = Node::Create("Game");
  holder->SetActive(false);  // only its flag is wanted, not its start-up
  auto* game = holder->Add<MainManager>();
  game->IsRamdanGame = true;
  // Start-up does not run on the inactive node, so Instance is set by hand.
  MainManager::Instance = game;
  auto* season = Node::Create("Season")->Add<FakeSeason>();
  SeasonPort::Attached = season;
  CarMovement& car = *DriveCar();
  StartEngine(car);
  for (int stop = 0; stop < 2; ++stop) {
    SeatOneWhoHasArrived(car);
    StopAtCrawl(car);
    ASSERT_EQ(car.CurrentState(), State::Passenger);
    run_->LetOut();
    // After the first stop the day goes on and the car is back in Braking. The second passenger
    // meets the target, and the end of the day is checked after the loop.
    if (stop == 0) {
      EXPECT_EQ(car.CurrentState(), State::Braking);
    }
    // This arms the next stop's check. On the second pass it also shows that releasing the brake
    // does not wake a car whose day has ended.
    car.End_Brake(false);
    Step();
  }
  EXPECT_EQ(season->Delivered, 2);
  EXPECT_EQ(car.CurrentState(), State::Off);
  EXPECT_TRUE(season->GameOverOpened);
}

TEST_F(CarPassengers, TheMeterRunsWithTheDistanceDriven) {
  CarMovement& car = *DriveCar();
  FakePassenger* rider = Passenger(0);
  car.Passengers.push_back(Ref<PassengerPort>::Cast(rider));
  StartEngine(car);
  const float from = car.GetNode()->Position().x;
  StepSeconds(2);
  // The meter hears of each frame's move at the next frame.
  EXPECT_NEAR(rider->Ridden, car.GetNode()->Position().x - from, car.CurrentSpeed() / 60 + 1e-3);
  EXPECT_GT(rider->Ridden, 5);
}

TEST_F(CarPassengers, SwervingPastATrafficCarIsANearMissOnce) {
  CarMovement& car = *DriveCar();
  StartEngine(car);
  // The box is centred on the node in x and z, so it spans x from 2.3 to 5.7 and z from 0 to 1.8,
  // beside the path of a car that swerves in time.
  Node* traffic = Build(
      "{'name': 'Traffic', 'tag': 'NpcCar', 'layer': 'Obstacle', 'position': [4, 0, 0.9],"
      " 'BoxCollider': {'size': [3.4, 1.6, 1.8], 'center': [0, 0.8, 0]}}");
  Step();
  car.ChangeLine(1, run_->Lanes[1], 1);
  StepSeconds(0.5f);
  EXPECT_EQ(run_->NearMisses, std::vector<Node*>{traffic});
  // Going back and swerving out again must not report the same traffic car a second time.
  car.ChangeLine(0, run_->Lanes[0], 1);
  StepSeconds(0.5f);
  car.ChangeLine(1, run_->Lanes[1], 1);
  StepSeconds(0.5f);
  EXPECT_EQ(run_->NearMisses.size(), 1u);
}

}  // namespace
}  // namespace kolvar
