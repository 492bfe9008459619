/*
 * Boots the whole core and checks what start-up, scene changes and the long-lived managers do with
 * the player's saved values. Prefs survive from one Boot to the next within a test, so a value is
 * set before Boot when start-up should find it, and a second Boot plays a later launch. Scene
 * changes go through the black page: Show covers the screen and then runs the load, and
 * OnLoadSceneEvent tells the test that the page has gone. The adverts and the two extra scenes are
 * fakes supplied here.
 */
#include <gmock/gmock.h>

#include "core/boot/black_page.h"
#include "core/boot/core.h"
#include "core/boot/env_manager.h"
#include "core/boot/main_manager.h"
#include "core/boot/main_music.h"
#include "core/boot/necessary_info.h"
#include "core/boot/scenes.h"
#include "core/online/interestial_ad_manager.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/tables/specials_db.h"
#include "core/text/language_handler.h"
#include "core/ui/message_box.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

/// An advert network that always has an advert, and whose adverts are always watched.
class EagerAds : public InterestialAdSystemBase {
 public:
  bool IsAdAvailable() const override { return true; }
  // The answer comes inside the call, so the reward can follow without waiting for a frame. Forced
  // and unforced adverts are treated alike.
  void ShowAd(AdCallback done, bool /*is_force*/) override {
    ++shown;
    done(AdShowResult::Showed, "eager");
  }
  int shown = 0;
};
KOLVAR_COMPONENT(EagerAds, InterestialAdSystemBase)

class Booting : public CoreTest {
 protected:
  // The scenes are registered in the constructor, so they exist before a test calls Boot.
  Booting() {
    // Stand-ins for scenes of the layers above, under names of their own.
    Content::Provide(
        "scenes/Drive",
        ParseJson("[{'name': 'Controller', 'SceneController': {'MyScene': 'GamePlay'}}]"));
    // ManualBlackPageHiding keeps the page up after the load until somebody calls HideBlackPage.
    Content::Provide("scenes/Slow",
                     ParseJson("[{'name': 'Controller', 'SceneController': "
                               "{'MyScene': 'Menu', 'ManualBlackPageHiding': true}}]"));
  }

  BlackPage& page() { return *Core::Instance->BlackPageRefrence; }
  /// Switches scenes as `Scenes::Load` does, and waits until the page has gone.
  void Switch(const char* scene) {
    // The load runs later, once the page is black, and the lambda holds just the pointer. The name
    // must outlive this call, as the string literals passed here do.
    page().Show([scene] { SceneLoader::Load(scene); });
    WaitUncovered();
  }
  // Steps until the scene event fires, for at most 300 frames. The listener refers to a local
  // variable, so it is removed before the assertion, which returns early when it fails.
  void WaitUncovered() {
    bool uncovered = false;
    Scenes::OnLoadSceneEvent.Add(&waiter_, [&](SceneEnum) { uncovered = true; });
    for (int frame = 0; frame < 300 && !uncovered; ++frame) Step();
    Scenes::OnLoadSceneEvent.Remove(&waiter_);
    ASSERT_TRUE(uncovered);
  }

  // Serves as the listener's identity, so that Remove finds what Add registered.
  Object waiter_;
};

TEST_F(Booting, ComesBackToTheSceneItWasStartedIn) {
  Boot();
  EXPECT_EQ(Scenes::CurrentScene(), SceneEnum::Garage);
  EXPECT_NE(World::FindNode("Bare"), nullptr);
  EXPECT_NE(World::FindNode("Boot"), nullptr);
  EXPECT_TRUE(MainMusic::Instance->IsPlaying());

  // Passing through the menu first makes LastScene differ from the scene the game started in.
  Scenes::Load(SceneEnum::Menu);
  WaitUncovered();
  Switch("Drive");
  EXPECT_EQ(Scenes::CurrentScene(), SceneEnum::GamePlay);
  EXPECT_EQ(Scenes::LastScene(), SceneEnum::Menu);
  // The music fades and does not stop at once, so the check waits.
  StepSeconds(1.5f);
  EXPECT_FALSE(MainMusic::Instance->IsPlaying()) << "a run has music of its own";
  EXPECT_EQ(World::FindNode("Bare"), nullptr);
  // A value that has no scene gives an empty name.
  EXPECT_EQ(Scenes::GetSceneName(static_cast<SceneEnum>(8)), "");
}

TEST_F(Booting, ShowsTipsFromTheSecondLoadOn) {
  Boot();
  // Boot itself is the first load; it shows no tip and leaves the tip counter alone.
  EXPECT_EQ(page().LoadCount, 1);
  EXPECT_FALSE(page().Tips->GetNode()->IsActive());
  EXPECT_EQ(Prefs::GetInt("-TipAllCounter"), 0);

  // Starting from 5 shows that the counter goes on from the saved value and is not reset.
  Prefs::SetInt("-TipAllCounter", 5);
  Switch("Drive");
  EXPECT_TRUE(page().Tips->GetNode()->IsActive());
  EXPECT_EQ(Prefs::GetInt("-TipAllCounter"), 6);
}

TEST_F(Booting, SuggestsBetterGraphicsToNewPlayers) {
  Boot();
  BlackPageTips& tips = *page().Tips;
  int graphic_tips = 0;
  for (int show = 1; show <= 60; ++show) {
    tips.Active();
    const bool is_graphic = tips.TipText->text == tips.HighGraphicTip.Description;
    // The first six shows must all be the graphics tip. The other 54 are held to a range, between
    // 3 and 24 of them, since the choice varies.
    if (show <= 6) {
      EXPECT_TRUE(is_graphic) << show;
    } else {
      graphic_tips += is_graphic;
    }
  }
  EXPECT_GT(graphic_tips, 2);
  EXPECT_LT(graphic_tips, 25);

  // With better graphics already on, the suggestion has no purpose and must not be picked.
  EnvManager::HighGraphic = true;
  tips.Active();
  EXPECT_NE(tips.TipText->text, tips.HighGraphicTip.Description);
}

TEST_F(Booting, LeavesTheScreenCoveredUntilTheSceneIsReady) {
  Boot();
  page().Show([] { SceneLoader::Load("Slow"); });
  // Two seconds are ample for the load, so a page still black is waiting for the scene's own
  // signal.
  StepSeconds(2);
  EXPECT_TRUE(page().IsBlack());
  World::FindNode("Controller")->Get<SceneController>()->HideBlackPage();
  WaitUncovered();
  EXPECT_FALSE(page().BlackObject->IsActive());
}

TEST_F(Booting, CountsRunsAndKeepsTheFirstSevenSunny) {
  Boot();
  MainManager& manager = *MainManager::Instance;
  EnvManager& weather = *EnvManager::Instance;
  for (int run = 0; run < 7; ++run) {
    // The fourth run is a story run, to show that it counts like an ordinary one. The tutorial and
    // the seasonal run in the same pass do not count: 21 starts give 7.
    run == 3 ? manager.PlayStoryGame() : manager.PlayGame();
    manager.PlayTutorial();
    manager.PlayRamdanGame();
    EXPECT_EQ(weather.CurrentWeather, EnvManager::WeatherType::Sunny) << run;
  }
  EXPECT_EQ(manager.PlayGameCount, 7);
  // The seasonal run came last in each pass, and its flag must have replaced the story flag.
  EXPECT_TRUE(manager.IsRamdanGame);
  EXPECT_FALSE(manager.IsStoryGame);

  std::set<EnvManager::WeatherType> seen;
  // From the eighth counted run on the weather varies, and thirty runs give the three kinds room
  // to turn up.
  for (int run = 0; run < 30; ++run) {
    manager.PlayGame();
    seen.insert(weather.CurrentWeather);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Booting, ReportsTheStartOfEveryRunButTheTutorial) {
  Boot();
  const auto starts = [&] {
    return std::ranges::count(analytics_, AnalyticsEvent::Kind::Progression, &AnalyticsEvent::kind);
  };
  MainManager& manager = *MainManager::Instance;
  manager.PlayTutorial();
  // The event is sent after a delay, so a pending call is the sign that a run will be reported.
  EXPECT_FALSE(manager.IsDelayed("SendStartGameEvent"));
  manager.PlayGame();
  EXPECT_TRUE(manager.IsDelayed("SendStartGameEvent"));
  // Called directly, so the test need not wait for the delay.
  manager.SendStartGameEvent();
  ASSERT_EQ(starts(), 1);
  // This is the first counted run, so its weather is still the fixed sunny one.
  EXPECT_EQ(analytics_.back().texts.at(2), "Sunny");
  EXPECT_EQ(analytics_.back().texts.at(3), "Pride_Taxi");
}

TEST_F(Booting, ClosesANewPlayersFirstDailyQuestWithoutReward) {
  Boot();
  // Index 1 means that the first quest was closed during start-up, and the empty purse shows that
  // nothing was paid for it.
  EXPECT_EQ(QuestManager::Instance->currentDailyQuestIndex, 1);
  EXPECT_EQ(Prefs::GetInt("-Coin"), 0);
  // The clock has not moved to another day, so a second launch must not close another quest.
  Boot();
  EXPECT_EQ(QuestManager::Instance->currentDailyQuestIndex, 1) << "the same day";
}

TEST_F(Booting, OffersTheRatingAtItsMarks) {
  Boot();
  MainManager& manager = *MainManager::Instance;
  // The marks are in minutes and the play time in seconds: 5 is reached at 300, which itself
  // counts, and 20 at 1200.
  manager.TimesToSuggestRate = {5, 20};
  manager.RateAddFakeTime = 0;
  const std::pair<float, bool> at_mark_0[] = {{299, false}, {300, true}};
  for (const auto& [played, due] : at_mark_0) {
    manager.GamePlayTime = played;
    EXPECT_EQ(manager.IsTimeToSuggestRate(), due) << played;
  }
  // The index names the next mark to wait for. At 1 the 300 seconds already played are too few.
  manager.RateLastSuggestTimeIndex = 1;
  EXPECT_FALSE(manager.IsTimeToSuggestRate());
  manager.GamePlayTime = 1200;
  EXPECT_TRUE(manager.IsTimeToSuggestRate());
  // Index 2 is past the end of the two marks, so there is nothing left to suggest.
  manager.RateLastSuggestTimeIndex = 2;
  EXPECT_FALSE(manager.IsTimeToSuggestRate());
}

TEST_F(Booting, AsksTheCityPointAndTheSpecialsWhatIsAllowed) {
  Boot();
  MainManager& manager = *MainManager::Instance;
  // The minimum is inclusive: B itself may play, A ranks above it and C below.
  manager.CurrentCityPoint.MinimumCarClass = CarRatingClass::B;
  EXPECT_TRUE(manager.CanPlayWithThisCarClass(CarRatingClass::A));
  EXPECT_TRUE(manager.CanPlayWithThisCarClass(CarRatingClass::B));
  EXPECT_FALSE(manager.CanPlayWithThisCarClass(CarRatingClass::C));

  manager.ManualCanPlayAds = true;
  EXPECT_TRUE(manager.CanPlayAds());
  // The purchase wins over the manual switch, which stays on.
  SpecialsDB::Instance->GetByType(SpecialsDB::Type::BlockAds)->SetIsBought(true);
  EXPECT_FALSE(manager.CanPlayAds());
}

TEST_F(Booting, OwnsEverySpecialOnceAllIsBought) {
  // Written before Boot, so the specials find it at start-up.
  Prefs::SetInt("-All-bougt", 1);
  Boot();
  for (const auto& special : SpecialsDB::Instance->Specials) EXPECT_TRUE(special.IsBought());
}

TEST_F(Booting, AddsUpPlayTimeWithoutPauses) {
  Boot();
  MainManager& manager = *MainManager::Instance;
  manager.SetGamePlayTimeStart();
  StepSeconds(2);
  // The three seconds at scale 0 must not count, so 2 of the 5 seconds are saved.
  Time::SetScale(0);
  StepSeconds(3);
  Time::SetScale(1);
  manager.SetGamePlayTimeEnd();
  EXPECT_NEAR(Prefs::GetFloat("-PlayerGamePlayTime"), 2, 0.05f);
}

TEST_F(Booting, FadesTheMenuMusicInAndOut) {
  Boot();
  MainMusic& music = *MainMusic::Instance;
  music.MaxVolume = 1;
  music.FadeTime = 2;
  music.Stop();
  StepSeconds(2.1f);
  EXPECT_FALSE(music.IsPlaying());
  music.Stop();  // Stopped already: nothing changes.
  // A full fade takes 2 seconds, so one second after Play the volume is half of the maximum.
  music.Play();
  StepSeconds(1);
  EXPECT_NEAR(music.MyAudioSource->volume, 0.5f, 0.02f);
  music.Stop();
  StepSeconds(0.5f);
  // The fade-out starts from 0.5 and takes the full 2 seconds from there. After a quarter of that,
  // 0.5 * 0.75 = 0.375 remains; a fade at a fixed rate would have reached 0.25.
  EXPECT_NEAR(music.MyAudioSource->volume, 0.375f, 0.02f) << "from where it had come";
  music.Play();
  StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(music.MyAudioSource->volume, 1);
}

TEST_F(Booting, KeepsHonourSwitchedOffAndItsMeterHidden) {
  Boot();
  Honor& honour = *Honor::Instance;
  // Neither gain nor loss may move the value while honour is off.
  honour.Add(50);
  honour.Decrease(5);
  EXPECT_EQ(honour.CurrentValueNormalized(), 0);
  honour.ShowUI();
  StepSeconds(0.5f);
  EXPECT_FALSE(honour.UI->MyAnimator->GetBool("Show"));
}

TEST_F(Booting, KeepsTheFirstLanguageForLaterLaunches) {
  Boot();
  EXPECT_TRUE(LanguageHandler::Instance->FirstTimeInitLanguage);
  EXPECT_EQ(Prefs::GetInt("Languege"), 0);
  // The language chosen at the first launch is saved, so the second launch is no longer a first
  // time.
  Boot();
  EXPECT_FALSE(LanguageHandler::Instance->FirstTimeInitLanguage);
  EXPECT_TRUE(LanguageHandler::Instance->GetTranslatedText("x").RTLRequired);
}

TEST_F(Booting, SkipsTheDailyQuestForGems) {
  Prefs::SetInt("-Gem", 25);
  Boot();
  const int price = NecessaryInfo::Instance->DailyQuestGemToNext;
  // A price above 25 would make the first skip fail for lack of gems.
  ASSERT_LE(price, 25);
  QuestManager& quests = *QuestManager::Instance;
  const int before = quests.currentDailyQuestIndex;
  MainManager::Instance->SkipDailyQuest();
  EXPECT_EQ(quests.currentDailyQuestIndex, before + 1);
  EXPECT_EQ(Prefs::GetInt("-Gem"), 25 - price);
  EXPECT_EQ(Prefs::GetInt("qcurrentDailyQuestIndex"), before + 1);

  // Needs a price above 12: at 13, for instance, 12 gems are left after the first skip.
  MainManager::Instance->SkipDailyQuest();  // Too few gems now.
  EXPECT_EQ(quests.currentDailyQuestIndex, before + 1);
  EXPECT_EQ(Prefs::GetInt("-Coin"), 0) << "skipping pays nothing";
}

TEST_F(Booting, RewardsAnAdvertWatchedAsARunBegins) {
  Boot();
  MainManager& manager = *MainManager::Instance;
  manager.ManualCanPlayAds = true;
  manager.AdForce_Delay = 5;
  EagerAds& ads = *World::FindNode("Adverts")->GetOrAdd<EagerAds>();
  InterestialAdManager::Instance->adSystems = {&ads};
  // Six seconds exceed the delay of five, so an advert is already due and the tutorial alone holds
  // it back.
  StepSeconds(6);

  manager.IsToturial = true;
  Switch("Drive");
  EXPECT_EQ(ads.shown, 0) << "never in the tutorial";

  manager.IsToturial = false;
  Switch("Drive");
  ASSERT_EQ(ads.shown, 1);
  ASSERT_TRUE(MessageBox::Instance->IsOpen());
  // The reward waits for the player's OK; opening the message pays nothing yet.
  EXPECT_EQ(Prefs::GetInt("-Coin"), 0);
  MessageBox::Instance->OnOkClick();
  EXPECT_EQ(Prefs::GetInt("-Coin"), manager.AdForce_Reward);

  Switch("Drive");
  EXPECT_EQ(ads.shown, 1) << "not again before the delay has passed";
}

TEST_F(Booting, PutsEveryoneOfTheGroupsInUseOnTheStreets) {
  Boot();
  MainManager& manager = *MainManager::Instance;
  EXPECT_EQ(manager.GetAvailbleNpcs().size(), 13u) << "one of each figure";
  // Choosing one group narrows the streets to that group's figures.
  manager.CurrentNPCAvatarGroup = 0;
  EXPECT_EQ(manager.GetAvailbleNpcs().size(), manager.NPCAvatarGroups[0].Prefabs.size());
}

}  // namespace
}  // namespace kolvar
