/*
 * Checks the livelier parts of the run's interface: the passengers' faces in the mirror, the
 * radio, the dirt on the screen, the car's condition bar and the shadows under things. The first
 * three are taken by name from the loaded interface, while the bar and the shadow area are built
 * alone. The tests call a part directly and then step time to see a flight, a fade or an easing
 * through. Where the outcome may differ from one try to the next, they repeat it and check the
 * rule it must keep.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/tables/audio_db.h"
#include "core/tables/cars_db.h"
#include "core/tables/specials_db.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "hud_test.h"
#include "run/hud/garage_ui_info_slider.h"
#include "run/hud/mirror.h"
#include "run/hud/radio_player.h"
#include "run/hud/weather.h"

namespace kolvar {
namespace {

/// A passenger whose trip the test moves on.
class TestRider : public Component, public MirrorRider {
 public:
  // The tests raise these events themselves, and the mirror hears them through the two accessors
  // below.
  Event<float> trip;
  Event<> dislike;

  Event<float>& TripDistanceChanged() override { return trip; }
  Event<>& Disliked() override { return dislike; }
  Asset<Sprite> Face() const override { return Asset<Sprite>("people/zan1"); }
};

KOLVAR_COMPONENT(TestRider)

class MirrorTest : public HudTest {
 protected:
  GamePlay_UI_Mirror& mirror() { return Get<GamePlay_UI_Mirror>("Mirror"); }
  // Makes a passenger on a node of its own and hands it to the mirror. When no seat is free the
  // passenger is returned all the same, without a face.
  TestRider& Board() {
    auto* rider = Node::Create("Rider")->Add<TestRider>();
    mirror().AddPassenger(*rider, Vec3(0), nullptr);
    return *rider;
  }
};

TEST_F(MirrorTest, TheExtraSeatComesOnlyWhenTheOthersAreTakenAndBought) {
  // The ordinary seats are counted from the interface; the face at the index just past them
  // belongs to the extra seat.
  const int seats = static_cast<int>(mirror().TargetSeats.size());
  TestRider& first = Board();
  for (int i = 1; i < seats; ++i) Board();
  EXPECT_EQ(mirror().TakenSeats(), seats);
  // With every seat taken and no extra seat bought, nobody more shows.
  EXPECT_EQ(mirror().GetFreeAvatar(), mirror().Avatars[seats].Get());
  TestRider& unseated = Board();
  EXPECT_EQ(mirror().TakenSeats(), seats);
  // The extra face is still free, although a passenger has just asked for a seat and got none.
  EXPECT_EQ(mirror().GetFreeAvatar(), mirror().Avatars[seats].Get());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // Without a face they still get out, or the cab would wait for them for good.
  bool out = false;
  mirror().RemovePassenger(unseated, Vec3(0), [&] { out = true; });
  // No time is stepped before this, so without a face to fly out the callback has to come within
  // the call itself.
  EXPECT_TRUE(out);

  SpecialsDB::Instance->GetByType(SpecialsDB::Type::ExtraPassenger)->SetIsBought(true);
  // A seat given up is offered again at once, while its face is still flying out.
  bool gone = false;
  mirror().RemovePassenger(first, Vec3(0), [&] { gone = true; });
  EXPECT_EQ(mirror().TakenSeats(), seats - 1);
  // This passenger gets the seat that the first one gave up; the next finds the ordinary seats
  // full and takes the extra one.
  Board();
  EXPECT_EQ(mirror().TakenSeats(), seats);
  Board();
  EXPECT_EQ(mirror().TakenSeats(), seats + 1);
  // The callback waits for the face to finish its flight, which is over within 0.6 seconds.
  StepSeconds(0.6f);
  EXPECT_TRUE(gone);
}

TEST_F(MirrorTest, TheRoomiestCabHasAFaceInTheMirrorForEveryRider) {
  // The largest capacity is read from the table of cars, so a roomier cab added there without
  // enough faces makes this test fail.
  int roomiest = 0;
  for (const CarsDB::CarClass& car : CarsDB::Instance->Cars) {
    roomiest = std::max(roomiest, car.MaxCapacity);
  }
  for (const bool upgraded : {false, true}) {
    SCOPED_TRACE(upgraded ? "with the extra seat" : "without it");
    SpecialsDB::Instance->GetByType(SpecialsDB::Type::ExtraPassenger)->SetIsBought(upgraded);
    std::vector<TestRider*> riders;
    for (int i = 0; i < roomiest + (upgraded ? 1 : 0); ++i) riders.push_back(&Board());
    for (TestRider* rider : riders) EXPECT_NE(mirror().GetPassengerAvatar(*rider), nullptr);
    int out = 0;
    for (TestRider* rider : riders) mirror().RemovePassenger(*rider, Vec3(0), [&] { ++out; });
    // The callbacks write to a variable of this round, so the faces must have landed before the
    // round ends.
    StepSeconds(0.6f);
    EXPECT_EQ(out, std::ssize(riders));
  }
}

TEST_F(MirrorTest, TheBaseFillsWithTheTripAndTurnsAsItGoesPast) {
  TestRider& rider = Board();
  GamePlay_UI_Mirror_Avatar& face = *mirror().GetPassengerAvatar(rider);
  rider.trip.Raise(0.5f);
  EXPECT_FLOAT_EQ(face.BaseColor->fill, 0.5f);
  rider.trip.Raise(1);
  EXPECT_FLOAT_EQ(face.BaseColor->fill, 1);
  // At exactly 1 the base is full and pure green, and the particles are still off.
  EXPECT_EQ(face.BaseColor->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(face.ParticleObj->IsActive());

  rider.trip.Raise(2);
  // At twice the distance the green has dropped by 20 of 255, and the animator's speed is the
  // trip's own value, 2.
  EXPECT_NEAR(face.BaseColor->color.g, 235.f / 255, 1e-5f);
  EXPECT_FLOAT_EQ(face.MyAnimator->GetFloat("Speed"), 2);
  EXPECT_TRUE(face.MyAnimator->GetBool("Ready"));
  EXPECT_TRUE(face.ParticleObj->IsActive());

  rider.dislike.Raise();
  EXPECT_TRUE(face.LikeAnimator->GetBool("Hide"));
}

TEST_F(MirrorTest, FacesStandStillWhileThePageIsPaused) {
  Board();
  Node& face = *mirror().Avatars[0]->GetNode();
  // This stops the face in the middle of its flight; one that had arrived would stand still
  // whether time ran or not. The last check proves it still had some way to go.
  StepSeconds(0.3f);
  const Vec3 halfway = face.Position();
  Time::SetScale(0);
  StepSeconds(1);
  EXPECT_EQ(face.Position(), halfway);
  Time::SetScale(1);
  StepSeconds(1);
  EXPECT_NE(face.Position(), halfway);
}

class RadioTest : public HudTest {
 protected:
  // The playlist is put together in Init, so a test that changes the shuffle settings afterwards
  // has to call it again.
  RadioTest() { radio().Init(); }
  RadioPlayer& radio() { return Get<RadioPlayer>("Radio"); }
};

TEST_F(RadioTest, PlaysTheChosenTrackAloneWhenNotShuffling) {
  AudioDB::IsShuffleMusics = false;
  AudioDB::CurrentSelectedMusic = 2;
  radio().Init();
  ASSERT_EQ(radio().Playlist().size(), 1u);
  EXPECT_EQ(radio().Playlist()[0], AudioDB::Instance->Musics[2].Clip);

  AudioDB::IsShuffleMusics = true;
  radio().Init();
  // The two of its own and the one free track of the table; bought ones join them.
  EXPECT_EQ(radio().Playlist().size(), 3u);
}

TEST_F(RadioTest, NeverPlaysTheSameProgrammeTwiceRunning) {
  // With no tracks needed in between and a chance of 1, each next content is a programme, so only
  // the choice among programmes can keep two of the same apart.
  radio().MinCountMusicToPlayProgram = 0;
  radio().ChanceToPlayRadioProgram = 1;
  radio().TurnOn();
  int last = radio().lastRadioProgram;
  for (int next = 0; next < 12; ++next) {
    radio().GoNextContent();
    Step();
    EXPECT_TRUE(radio().IsProgram);
    EXPECT_NE(radio().lastRadioProgram, last);
    // Moving this on each time compares neighbours only; a programme may return later in the
    // twelve.
    last = radio().lastRadioProgram;
  }
}

TEST_F(RadioTest, APausedRadioResumesItsTrackAndAStoppedOneMovesOn) {
  // So high a count keeps programmes out of this test, and the clip can be compared as a track.
  radio().MinCountMusicToPlayProgram = 100;
  radio().TurnOn();
  const Asset<SoundClip> track = radio().MyAudioSource->clip;
  StepSeconds(1);
  radio().Pause();
  StepSeconds(1);
  EXPECT_FALSE(radio().IsPlaying());
  radio().TurnOn();
  EXPECT_TRUE(radio().IsPlaying());
  EXPECT_EQ(radio().MyAudioSource->clip, track);

  radio().TurnOff();
  StepSeconds(1);
  // Unlike Pause, TurnOff gives up the track, so switching on again must bring a different clip.
  radio().TurnOn();
  EXPECT_TRUE(radio().IsPlaying());
  EXPECT_NE(radio().MyAudioSource->clip, track);
}

class DirtTest : public HudTest {
 protected:
  ScreenDirt& dirt() { return Get<ScreenDirt>("Dirt"); }
  // Lists the drops that are active at this moment. A drop that has faded is missing here but is
  // still picked up by the wiper, as the wiper's test shows.
  std::vector<ScreenDirt_Drop*> Fading() {
    std::vector<ScreenDirt_Drop*> fading;
    for (const auto& drop : dirt().Drops) {
      if (drop->isActive) fading.push_back(drop);
    }
    return fading;
  }
};

TEST_F(DirtTest, ASplashSpreadsItsDropsAndTapsHurryThem) {
  int crowded = 0;
  for (int splash = 0; splash < 20; ++splash) {
    dirt().Drop();
    StepSeconds(0.2f);
    const auto drops = Fading();
    // These two stop the test at once when they fail, since the first drop is used further down.
    ASSERT_GE(drops.size(), 2u);
    ASSERT_LE(drops.size(), 3u);
    // Each pair is measured once: two drops give one distance and three give three, so twenty
    // splashes compare between 20 and 60.
    for (size_t i = 0; i < drops.size(); ++i) {
      for (size_t j = i + 1; j < drops.size(); ++j) {
        const float apart = glm::distance(Vec2(drops[i]->GetNode()->LocalPosition()),
                                          Vec2(drops[j]->GetNode()->LocalPosition()));
        // Depth is left out of the distance; below 200 units on the screen plane a pair counts as
        // crowded.
        crowded += apart < 200 ? 1 : 0;
      }
    }
    // Two taps are enough to finish a drop, with a single step for it to take effect.
    drops[0]->OnClick();
    drops[0]->OnClick();
    Step();
    EXPECT_FALSE(drops[0]->isActive);
    dirt().Clean();
    // Calling this by hand finishes the wipe without waiting for it, so the next splash falls on a
    // bare screen.
    dirt().OnWiperClean();
    EXPECT_TRUE(Fading().empty());
  }
  // Only a sixteenth re-draw may leave two of a splash too close.
  EXPECT_LE(crowded, 2);
}

TEST_F(DirtTest, TheWiperTakesFadedDropsTooAndFreesThemAll) {
  dirt().Drop();
  StepSeconds(10);
  EXPECT_TRUE(Fading().empty());
  dirt().Drop();
  StepSeconds(0.2f);
  dirt().Clean();
  EXPECT_TRUE(dirt().ActiveDrops.empty());
  // A splash has at least two drops, so the faded one and the fresh one give four or more. The
  // fresh one alone could give no more than three.
  EXPECT_GE(dirt().CleaningDrops.size(), 4u);
  StepSeconds(1);
  EXPECT_TRUE(dirt().CleaningDrops.empty());
  for (const auto& drop : dirt().Drops) EXPECT_FALSE(drop->isSelected);
}

class ConditionBar : public WorldTest {};

TEST_F(ConditionBar, EasesToItsValueAndColoursItsFill) {
  Node* bar = Build(
      "{'name': 'Bar', 'use': 'ui/bar', 'Slider': {'fill': 'Fill', 'value': 1},"
      " 'Garage_UI_Info_Slider': {'MySlider': '.', 'FillImage': 'Fill', 'Duration': 0.5}}");
  auto& condition = *bar->Get<Garage_UI_Info_Slider>();
  condition.SetValue(0.25f);
  Time::SetScale(0);
  // A whole second is twice the bar's duration, so an easing that ignored the stopped time would
  // be finished by now.
  StepSeconds(1);
  EXPECT_EQ(condition.MySlider->Value(), 1);
  Time::SetScale(1);
  StepSeconds(0.25f);
  // Half of the 0.5 seconds brings it halfway from 1 to 0.25, which is 1 - 0.75 / 2 = 0.625.
  EXPECT_NEAR(condition.MySlider->Value(), 0.625f, 0.05f);
  StepSeconds(0.3f);
  EXPECT_EQ(condition.MySlider->Value(), 0.25f);
  const Color fill = condition.FillImage->color;
  EXPECT_NEAR(fill.r, 1, 1e-4f);
  EXPECT_NEAR(fill.g, 0.461f, 1e-3f);
  EXPECT_NEAR(fill.b, 0.008f, 1e-3f);
}

}  // namespace
}  // namespace kolvar

namespace kolvar {
namespace {

// An area with two shadows to give out. The tests call its trigger methods themselves, so no body
// has to move into it.
class Shadows : public WorldTest {
 protected:
  Shadows() {
    area_ = Build(
                "{'name': 'Area', 'ShadowArea': {'Shadow': 'run/hud/blob_shadow', 'Count': 2,"
                " 'Layers': 'Default', 'Y': 0.1}}")
                ->Get<ShadowArea>();
    Step();
  }
  BoxCollider& Box(const char* name, Vec3 at) {
    Node* node = Node::Create(name);
    node->SetPosition(at);
    return *node->Add<BoxCollider>();
  }
  // The shadows hang below the area's node, and an active child is one that is lying under
  // something.
  int InUse() const {
    int count = 0;
    for (Node* child : area_->GetNode()->Children()) count += child->IsActive() ? 1 : 0;
    return count;
  }
  ShadowArea* area_;
};

TEST_F(Shadows, LieUnderWhatEntersAndGoWhenItGoes) {
  BoxCollider& car = Box("Car", {4, 0.5f, -2});
  area_->OnTriggerEnter(car);
  ASSERT_EQ(InUse(), 1);
  Step();
  for (Node* shadow : area_->GetNode()->Children()) {
    if (shadow->IsActive()) {
      // It takes x and z from the box, but its height from the area's own 0.1 and not from the
      // box's 0.5.
      EXPECT_EQ(shadow->Position(), Vec3(4, 0.1f, -2));
    }
  }

  // Switched off, it loses its shadow at once; entering again before leaving gives no new one.
  car.GetNode()->SetActive(false);
  Step();
  EXPECT_EQ(InUse(), 0);
  car.GetNode()->SetActive(true);
  area_->OnTriggerEnter(car);
  EXPECT_EQ(InUse(), 0);
  area_->OnTriggerExit(car);
  area_->OnTriggerEnter(car);
  EXPECT_EQ(InUse(), 1);
}

TEST_F(Shadows, RunOutQuietly) {
  area_->OnTriggerEnter(Box("A", Vec3(0)));
  area_->OnTriggerEnter(Box("B", Vec3(0)));
  // Both shadows are taken by now, so the third box goes without one and no other is made.
  area_->OnTriggerEnter(Box("C", Vec3(0)));
  EXPECT_EQ(InUse(), 2);
}

}  // namespace
}  // namespace kolvar
