/*
 * Tests the skid marks, engine sound, exhaust and pick-up volume that accompany a car. Each effect
 * is made from its template and then attached or activated, after which the test changes the car's
 * state or lets time pass and looks at the trail, sound, particle or list. The effects follow the
 * car by themselves, so the tests do not call them again when its state changes.
 */
#include "car/car_fixture.h"
#include "car/effects/car_audio.h"
#include "car/effects/car_skid_mark.h"
#include "car/effects/car_smoke.h"
#include "car/effects/car_trigger.h"
#include "core/boot/env_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/content/template.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/ribbon.h"

namespace kolvar {
namespace {

using CarEffects = CarTest;
using State = CarState;

// The slot is advanced before it is used, so the first pull takes 1, the second wraps round to 0
// and the third takes 1 again.
TEST_F(CarEffects, SkidMarksTakeTheirSlotsInARing) {
  auto* marks = Template<CarSkidMark>("cars/skid_marks").Instantiate();
  marks->Skids.resize(2);  // a ring of two
  CarMovement& car = *DriveCar();
  Node* wheels = car.BodyClass->WheelParent;
  std::vector<int> slots;
  for (int pull = 0; pull < 3; ++pull) {
    slots.push_back(marks->Play(wheels, {0, 0.9f, -0.7f}, 1.4f));
    marks->Stop(slots.back());
  }
  EXPECT_EQ(slots, (std::vector<int>{1, 0, 1}));
}

TEST_F(CarEffects, ReleasedMarksStayOnTheRoadAndFadeAway) {
  auto* marks = Template<CarSkidMark>("cars/skid_marks").Instantiate();
  CarMovement& car = *DriveCar();
  StartEngine(car);
  const int slot = marks->Play(car.BodyClass->WheelParent, {0, 0.9f, -0.7f}, 1.36f);
  CarSkidMark_Visual& mark = *marks->Skids[slot];
  // The mark lies 0.05 above the road, and its two trails are as far apart as the width passed to
  // Play.
  EXPECT_NEAR(mark.GetNode()->Position().y, 0.05f, 1e-4);
  EXPECT_NEAR(glm::distance(mark.MyTrails[0]->GetNode()->Position(),
                            mark.MyTrails[1]->GetNode()->Position()),
              1.36f, 1e-3);
  StepSeconds(1);
  marks->Stop(slot);
  const Vec3 left_at = mark.GetNode()->Position();
  StepSeconds(1);
  EXPECT_EQ(mark.GetNode()->Position(), left_at);  // no longer follows the car
  EXPECT_GT(mark.MyTrails[0]->PointCount(), 0);
  StepSeconds(2.1f);
  // About three seconds after the release the mark's node is switched off, once its trails have
  // had time to fade.
  EXPECT_FALSE(mark.GetNode()->IsActive());
}

TEST_F(CarEffects, TheEngineRattlesAsMuchAsTheBodyIsDamaged) {
  CarMovement& car = *DriveCar();
  auto* audio = Template<CarAudio>("cars/engine_sound").Instantiate();
  audio->Active();
  // Every main part but four in place, and half the sub parts: (4 + 0.5) / 9 = 0.5.
  CarBody& body = *car.BodyClass;
  for (int i = 0; i < 4; ++i) body.DroppableParts_Main[i]->SetIsDropped(true);
  for (int i = 0; i < 3; ++i) body.DroppableParts_Sub[i]->SetIsDropped(true);
  car.Start_Acc();
  EXPECT_TRUE(audio->Damaged->IsPlaying());
  // This is the volume at a body health of 0.5.
  EXPECT_FLOAT_EQ(audio->Damaged->volume, 0.2f);
  EXPECT_TRUE(audio->Starting->IsPlaying());
  car.SetCurrentState(State::Crash);
  EXPECT_FALSE(audio->Damaged->IsPlaying());
}

TEST_F(CarEffects, OnlyARealLaneChangeSoundsIt) {
  CarMovement& car = *DriveCar();
  auto* audio = Template<CarAudio>("cars/engine_sound").Instantiate();
  audio->Active();
  StartEngine(car);
  // Steering within the road also moves the car sideways but must stay silent; ChangeLine is what
  // triggers the sound.
  car.GoZ(-1);
  StepSeconds(0.5f);
  EXPECT_FALSE(audio->LineChange->IsPlaying());
  car.ChangeLine(1, run_->Lanes[1], 1);
  Step();
  EXPECT_TRUE(audio->LineChange->IsPlaying());
}

TEST_F(CarEffects, TheExhaustShowsMoreInTheWetAndKeepsItsStateInASpin) {
  for (auto weather : {EnvManager::WeatherType::Sunny, EnvManager::WeatherType::Rainy}) {
    auto* env = Node::Create("Env")->Add<EnvManager>();
    env->CurrentWeather = weather;
    CarMovement& car = *DriveCar();
    auto* smoke = Template<CarSmoke>("cars/exhaust").Instantiate();
    smoke->Active(&car);
    EXPECT_FLOAT_EQ(smoke->MyParticle->color.a,
                    weather == EnvManager::WeatherType::Sunny ? 0.4f : 0.7f);
    // The car is still switched off, so the exhaust is quiet until the engine runs.
    EXPECT_FALSE(smoke->MyParticle->IsPlaying());
    StartEngine(car);
    Step();
    EXPECT_TRUE(smoke->MyParticle->IsPlaying());
    car.SetCurrentSpeed(14);
    car.Slide();
    // Stopped by hand during the spin: if the smoke reacted to RotateSlide as to a driving state,
    // the next frame would start it again.
    smoke->MyParticle->Stop();
    Step();
    EXPECT_FALSE(smoke->MyParticle->IsPlaying());  // a spin leaves it as it was
    // The weather of this pass must be gone before the next pass makes its own EnvManager.
    env->GetNode()->Destroy();
    Step();
  }
}

TEST_F(CarEffects, ThePickUpVolumeListsWaitingPassengersUntilTheyAreGone) {
  CarMovement& car = *DriveCar();
  auto* trigger = Template<CarTrigger>("cars/pickup_trigger").Instantiate();
  trigger->Init(car.GetNode());
  Node* waiting = Build(
      "{'name': 'Waiting', 'layer': 'EnvironmentObject', 'tag': 'Passenger', 'position': [1, 0, "
      "2.2],"
      " 'BoxCollider': {'size': [0.6, 1.8, 0.6], 'center': [0, 0.9, 0]}}");
  waiting->Add<FakePassenger>();
  // Differs from the waiting one by lacking the Passenger tag, which is enough to keep it off the
  // list although it has the same component and collider size.
  Node* stranger = Build(
      "{'name': 'Stranger', 'layer': 'EnvironmentObject', 'position': [-1, 0, 2.2],"
      " 'BoxCollider': {'size': [0.6, 1.8, 0.6], 'center': [0, 0.9, 0]}}");
  stranger->Add<FakePassenger>();
  StepSeconds(0.1f);
  ASSERT_EQ(trigger->Passengers.size(), 1u);
  EXPECT_EQ(&trigger->Passengers[0]->PassengerNode(), waiting);

  waiting->SetActive(false);  // taken back by its pool: no exit is heard
  // Without an exit event the list is cleared by a check at intervals: the passenger is still
  // listed after 0.5 s and gone by 1.1 s.
  StepSeconds(0.5f);
  EXPECT_EQ(trigger->Passengers.size(), 1u);
  StepSeconds(0.6f);
  EXPECT_TRUE(trigger->Passengers.empty());
}

}  // namespace
}  // namespace kolvar
