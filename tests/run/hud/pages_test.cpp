/*
 * Checks the pages of the run's interface: which of them show in which state, what their buttons
 * charge, and what they ask of the run. A test usually sets a state through the staged run, calls
 * a page's click methods directly, and compares the wallet, the texts and the list of calls.
 * Countdowns, fades and running totals are reached by stepping time. Where it matters whether a
 * page follows game time or real time, the test changes the time scale as well.
 */
#include <gmock/gmock.h>

#include "car/model/car_consumables.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/online/house_ad_system.h"
#include "core/ports.h"
#include "core/quests/quests_done_panel.h"
#include "core/storage/coin_system.h"
#include "core/tables/specials_db.h"
#include "core/ui/message_box.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hud_test.h"
#include "run/hud/car_info_page.h"
#include "run/hud/extras_pages.h"
#include "run/hud/fuel_gauge.h"
#include "run/hud/game_over_page.h"
#include "run/hud/game_play_ui.h"
#include "run/hud/near_miss.h"
#include "run/hud/pause_page.h"
#include "run/hud/radio_player.h"
#include "run/hud/second_chance.h"
#include "run/hud/section_signs.h"

namespace kolvar {
namespace {

using GameState = GamePlay::GameState;
using testing::ElementsAre;

TEST_F(HudTest, ShowsThePagesOfTheRunsStateAndTheCars) {
  struct Case {
    GameState run;
    CarState car;
    bool start, controls, driver, try_again, game_over, canvas;
  };
  // The rows run one after another on the same interface, so some depend on the row before.
  // RotateSlide shows the driver's page only because DriverOut opened it. The second DriverOut
  // brings it back after the second chance, and the cinematic and the game over then leave it on.
  const Case cases[] = {
      {GameState::GamePlay, CarState::Off, true, false, false, false, false, true},
      {GameState::GamePlay, CarState::Starting, true, false, false, false, false, true},
      {GameState::GamePlay, CarState::Accelerating, false, true, false, false, false, true},
      {GameState::GamePlay, CarState::WaitForShipmentPassenger, false, true, false, false, false,
       true},
      {GameState::GamePlay, CarState::DriverOut, false, false, true, false, false, true},
      // Spinning or flying leaves the driving pages as they were.
      {GameState::GamePlay, CarState::RotateSlide, false, false, true, false, false, true},
      // The second chance stands alone: no pedal shows under its cover.
      {GameState::TryAgain, CarState::Crash, false, false, false, true, false, true},
      {GameState::GamePlay, CarState::DriverOut, false, false, true, false, false, true},
      {GameState::Cinematic, CarState::Crash, false, false, true, false, false, false},
      {GameState::GameOver, CarState::Crash, false, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    // The car's field is written without its event, so the pages meet both new states together
    // when the run's event comes.
    run_->car = c.car;
    run_->SetRun(c.run);
    Step();
    SCOPED_TRACE(static_cast<int>(c.run) * 100 + static_cast<int>(c.car));
    EXPECT_EQ(Shown("StartPage"), c.start);
    EXPECT_EQ(Shown("ControlPage"), c.controls);
    EXPECT_EQ(Shown("DriverPage"), c.driver);
    EXPECT_EQ(Shown("TryAgain"), c.try_again);
    EXPECT_EQ(Shown("GameOver"), c.game_over);
    EXPECT_EQ(Get<Canvas>("Interface").IsEnabled(), c.canvas);
  }
}

TEST_F(HudTest, FuelPagesFollowTheirStatesAndTheRefillHasItsOwnCanvas) {
  run_->SetRun(GameState::TryAgainFuel);
  EXPECT_TRUE(Page("OutOfFuel").Find("Page")->IsActive());
  run_->SetRun(GameState::RefillFuel);
  EXPECT_FALSE(Page("OutOfFuel").Find("Page")->IsActive());
  EXPECT_FALSE(Get<Canvas>("Interface").IsEnabled());
  EXPECT_TRUE(Page("Refill").Find("Page")->IsActive());
  // The game over leaves the refill page alone.
  run_->SetRun(GameState::GameOver);
  EXPECT_TRUE(Page("Refill").Find("Page")->IsActive());
  run_->SetRun(GameState::GamePlay);
  EXPECT_FALSE(Page("Refill").Find("Page")->IsActive());
}

TEST_F(HudTest, OpensTheQuestsPanelOnEnteringTheStateOnly) {
  auto& panel = Get<QuestsDonePanel>("QuestsDone");
  int opened = 0;
  const Object counter;
  panel.OnActivate.Add(&counter, [&] { ++opened; });
  // The car is moving, so the controls would show if the state of the run did not hold them back.
  run_->car = CarState::Moving;
  run_->SetRun(GameState::QuestDone);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Shown("ControlPage"));
  // A car that changes state now must not open it over the player again.
  run_->SetCar(CarState::Off);
  run_->SetCar(CarState::Crash);
  EXPECT_EQ(opened, 1);
  // A car that is Off brings the start page while the run is in GamePlay, but not while the quests
  // are up.
  EXPECT_FALSE(Shown("StartPage"));
}

TEST_F(HudTest, ClosingTheQuestsPanelEndsTheRunOnlyInItsState) {
  GamePlay_UI& hud = *GamePlay_UI::Instance;
  run_->SetRun(GameState::GameOver);
  hud.QuestDonePage_OnClose();
  // The run is already over in this state, so closing the panel must not ask for its end again.
  EXPECT_TRUE(run_->calls.empty());
  run_->SetRun(GameState::QuestDone);
  hud.QuestDonePage_OnClose();
  EXPECT_THAT(run_->calls, ElementsAre("EndGame_ReadyForGameOver"));
}

TEST_F(HudTest, PopUpsComeFromAFixedPoolAndHandThemselvesBack) {
  GamePlay_UI& hud = *GamePlay_UI::Instance;
  Node* car = Node::Create("Car");
  const auto showing = [&] {
    int count = 0;
    for (const auto& miss : hud.NearMiss->Misses) count += miss->GetNode()->IsActive() ? 1 : 0;
    return count;
  };
  // Five are asked for and four can show, so the last one adds nothing.
  for (int i = 0; i < 5; ++i) hud.ShowNearMiss("x", *car);
  EXPECT_EQ(showing(), 4);
  StepSeconds(1.3f);
  EXPECT_EQ(showing(), 0);
  // The earlier ones have gone by now, and a new one can show only if they were given back.
  hud.ShowNearMiss("x", *car);
  EXPECT_EQ(showing(), 1);
}

TEST_F(HudTest, TheOilSignFollowsTheSpinAndGoesWithIt) {
  GamePlay_UI& hud = *GamePlay_UI::Instance;
  run_->SetCar(CarState::RotateSlide);
  // The car has to be spinning before the sign is called up, since the sign goes away as soon as
  // the car is in another state.
  hud.SlipDanger->Active();
  Step();
  EXPECT_TRUE(hud.SlipDanger->SignObj->IsActive());
  run_->SetCar(CarState::Moving);
  Step();
  EXPECT_FALSE(hud.SlipDanger->SignObj->IsActive());

  hud.PlayPoliceSiren();
  EXPECT_TRUE(Shown("Siren"));
  hud.StopPoliceSiren();
  EXPECT_FALSE(Shown("Siren"));
}

TEST_F(HudTest, ThePausePageStopsTimeAndSilencesTheRadioWithoutLosingItsPlace) {
  auto& pause = Get<GamePlay_Pause>("Pause");
  pause.OnPauseClick();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(pause.PausePage->IsActive());
  EXPECT_FALSE(pause.ResumePage->IsActive());

  // The power button works as a mute. While muted, its text offers to turn the radio on and the
  // button for the next track is locked; a second click undoes this.
  pause.OnRadioPowerClick();
  EXPECT_TRUE(pause.Radio->IsMute());
  EXPECT_FALSE(pause.RadioNextButton->interactable);
  EXPECT_EQ(pause.RadioPowerButtonText->text, pause.TurnOnLabel);
  pause.OnRadioPowerClick();
  EXPECT_TRUE(pause.RadioNextButton->interactable);

  // The layout in use is left alone; another is handed to the run.
  pause.OnCameraButtonClick(MainManager::Instance->CurrentCameraIndex());
  EXPECT_TRUE(run_->calls.empty());
  pause.OnCameraButtonClick(MainManager::Instance->CurrentCameraIndex() + 1);
  EXPECT_THAT(run_->calls, ElementsAre("SetCameraLayout"));

  pause.OnResumeClick();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(pause.ResumePage->IsActive());
}

class SecondChance : public HudTest {
 protected:
  // Enough for the first two offers, which cost 200 and 400.
  SecondChance() { CoinSystem::Instance->Coin = 1000; }
  GamePlay_UI_TryAgain& page() { return Get<GamePlay_UI_TryAgain>("TryAgain"); }
  // Passing through GamePlay closes the page first, so that TryAgain opens it anew and counts as
  // another offer.
  void Offer() {
    run_->SetRun(GameState::GamePlay);
    run_->SetRun(GameState::TryAgain);
  }
};

TEST_F(SecondChance, EachOfferCostsMoreAndADoubleTapPaysOnce) {
  // The scene loads with the page on, which counts as the showing before the first.
  Offer();
  EXPECT_EQ(page().Count, 1);
  EXPECT_EQ(page().CoinButtonText->text.substr(page().CoinButtonText->text.size() - 3), "200");
  page().OnCoinClick();
  // The second tap must neither charge nor accept again; the wallet and the list below would both
  // show it.
  page().OnCoinClick();
  EXPECT_EQ(CoinSystem::Instance->Coin, 800);
  EXPECT_THAT(run_->calls, ElementsAre("AcceptSecondChance"));

  Offer();
  // The price has doubled from 200, and the advert is no longer on offer. With 800 left, paying it
  // leaves 400.
  EXPECT_EQ(page().Price(), 400);
  EXPECT_FALSE(page().VideoButton->interactable);
  page().OnCoinClick();
  EXPECT_EQ(CoinSystem::Instance->Coin, 400);
}

TEST_F(SecondChance, AShortPurseLeavesThePageToTryAgain) {
  CoinSystem::Instance->Coin = 150;
  Offer();
  // The purse of 150 is short of the 200. This refused tap must not set off the guard against
  // double taps, or the tap with 300 coins would be ignored.
  page().OnCoinClick();
  EXPECT_TRUE(run_->calls.empty());
  CoinSystem::Instance->Coin = 300;
  page().OnCoinClick();
  EXPECT_THAT(run_->calls, ElementsAre("AcceptSecondChance"));
}

TEST_F(SecondChance, TheCancelButtonComesAfterTheCountdown) {
  Offer();
  EXPECT_EQ(page().TimerText->text, "5.0");
  EXPECT_FALSE(page().CancelButtonObj->IsActive());
  // The two steps lie on either side of the countdown's end, at 4.9 and 5.1 seconds.
  StepSeconds(4.9f);
  EXPECT_FALSE(page().CancelButtonObj->IsActive());
  StepSeconds(0.2f);
  EXPECT_TRUE(page().CancelButtonObj->IsActive());
  EXPECT_EQ(page().TimerText->text, "0.0");
  page().OnCancelClick();
  page().OnCancelClick();
  EXPECT_THAT(run_->calls, ElementsAre("RejectSecondChance"));
}

TEST_F(SecondChance, TheFirstOfferMayBeTakenForAnAdvertWatchedToItsEnd) {
  // Adverts wait for their cool-down after the game starts.
  StepSeconds(61);
  Offer();
  ASSERT_TRUE(page().VideoButton->interactable);
  // A cast to a reference throws when the first advert system is of another kind, so the test
  // would stop here and not further on.
  auto& house = dynamic_cast<HouseAdSystem&>(*InterestialAdManager::Instance->adSystems.at(0));
  page().OnClickVideo();
  // Closing the advert early earns nothing: a message appears and the run hears of no acceptance,
  // but the offer stays open.
  house.Close();
  EXPECT_TRUE(MessageBox::Instance->IsOpen());
  EXPECT_EQ(MessageBox::Instance->UpLineText->text, page().AdProblemText);
  EXPECT_TRUE(run_->calls.empty());
  MessageBox::Instance->OnOkClick();

  // Waits out the cool-down once more before the second try.
  StepSeconds(61);
  page().OnClickVideo();
  StepSeconds(3.5f);
  EXPECT_THAT(run_->calls, ElementsAre("AcceptSecondChance"));
  // The advert paid for this chance, so the coins are untouched.
  EXPECT_EQ(CoinSystem::Instance->Coin, 1000);
}

TEST_F(HudTest, TheFuelOfferSellsATankForGemsOnce) {
  CoinSystem::Instance->Gem = 150;
  run_->SetRun(GameState::TryAgainFuel);
  auto& page = Get<GamePlay_UI_TryAgainFuel>("OutOfFuel");
  EXPECT_EQ(page.PriceText->text, "100");
  page.OnBuyClick();
  page.OnBuyClick();
  // The price of 100 is taken from 150 once, and the single call below shows that the second tap
  // asked nothing more of the run.
  EXPECT_EQ(CoinSystem::Instance->Gem, 50);
  EXPECT_THAT(run_->calls, ElementsAre("TryAgainFuel_Result(true)"));
}

TEST_F(HudTest, TheRefillTakesItsTimeOnGameTime) {
  run_->SetRun(GameState::RefillFuel);
  auto& page = Get<GamePlay_UI_RefillFuelPage>("Refill");
  page.OnClickStart();
  EXPECT_TRUE(page.FillPageObj->IsActive());
  Time::SetScale(0);
  // The refill needs no more than 2.1 seconds, so three would complete it if it ran on real time.
  // Only the driver's start, which comes with the click, may be in the list.
  StepSeconds(3);
  EXPECT_THAT(run_->calls, ElementsAre("GoRefillDriver"));
  Time::SetScale(1);
  StepSeconds(2.1f);
  // The order is part of the check: the run leaves the driver's mode before the fuel goes in.
  EXPECT_THAT(run_->calls, ElementsAre("GoRefillDriver", "ExitRefillDriverMode", "OnRefillFuel"));
  EXPECT_FALSE(page.Page->IsActive());
}

TEST_F(HudTest, TheWhiteScreenHidesAfterItsFadeEvenWithNothingToCall) {
  auto& white = Get<GamePlay_UI_RefreshWhiteScreen>("WhiteScreen");
  bool shown = false;
  white.Active([&] { shown = true; });
  StepSeconds(0.4f);
  EXPECT_TRUE(shown);
  // There is no callback this time, and the screen still has to switch itself off at the end of
  // the fade.
  white.Deactive(nullptr);
  StepSeconds(0.6f);
  EXPECT_FALSE(white.Screen->IsActive());
}

TEST_F(HudTest, TheGaugeEasesOnRealTimeAndStandsWhilePaused) {
  auto& gauge = Get<GamePlay_UI_GasIndicator>("Fuel");
  CarConsumables car(run_->CarId());
  // The needle's angles for an empty and a full tank; the expected positions below are shares of
  // the way between them.
  const float min = gauge.Min, max = gauge.Max;
  const auto needle = [&] {
    const float z = gauge.MyRect->LocalEuler().z;
    // Brings an angle given between 0 and 360 into the range around zero, so that 350 becomes -10
    // and can be compared with the two limits.
    return z > 180 ? z - 360 : z;
  };

  // Off: aims just off empty, in half-clear black, with the lamp dark.
  run_->SetCar(CarState::Off);
  StepSeconds(4);
  // With the car off the needle rests a thousandth of the way up, whatever is in the tank.
  EXPECT_NEAR(needle(), min + 0.001f * (max - min), 0.05f);
  EXPECT_NEAR(gauge.BgImage->color.a, 0.5f, 0.01f);
  EXPECT_NEAR(gauge.BgImage->color.r + gauge.BgImage->color.g, 0, 0.01f);
  EXPECT_FALSE(gauge.LedAnimator->GetBool("On"));

  // A tenth of a tank is low enough to light the lamp, and it puts the needle a tenth of the way
  // up.
  car.Gas = 10.f;
  run_->SetCar(CarState::Moving);
  Step();
  EXPECT_TRUE(gauge.LedAnimator->GetBool("On"));
  StepSeconds(4);
  EXPECT_NEAR(needle(), min + 0.1f * (max - min), 0.05f);

  car.Gas = 100.f;
  Time::SetScale(0);
  StepSeconds(1);
  EXPECT_NEAR(needle(), min + 0.1f * (max - min), 0.05f);
  // In the crash's slow motion it moves as fast as ever.
  Time::SetScale(0.1f);
  // Four seconds at this scale are only 0.4 of game time, yet the needle has to arrive at the full
  // mark.
  StepSeconds(4);
  EXPECT_NEAR(needle(), max, 0.05f);
  Time::SetScale(1);
}

class CarInfo : public HudTest {
 protected:
  CarInfo() {
    // The prices are set here so that the sums below do not change with the game's own table: 500
    // for each part, and a tenth on top.
    NecessaryInfo::Instance->RepairEachBodyPartPrice = 500;
    NecessaryInfo::Instance->InGameRepairPriceExtra = 0.1f;
    CoinSystem::Instance->Coin = 10000;
  }
  GamePlay_UI_CarInfoPage& page() { return Get<GamePlay_UI_CarInfoPage>("CarInfo"); }
  int Coins() const { return CoinSystem::Instance->Coin; }
};

TEST_F(CarInfo, AddsTheSurchargeRoundedHalfToEven) {
  // The surcharge is rounded by itself and then added. For 125 it is 12.5, which becomes the even
  // 12 and gives 137; for 135 it is 13.5, which becomes 14 and gives 149. Rounding the sum of
  // 137.5 instead would give 138.
  const std::pair<int, int> cases[] = {{2000, 2200}, {125, 137}, {135, 149}, {0, 0}};
  for (auto [price, with_extra] : cases)
    EXPECT_EQ(GamePlay_UI_CarInfoPage::GetNumberWithExtra(price, 0.1f), with_extra) << price;
}

TEST_F(CarInfo, OffersOnlyWhatNeedsMending) {
  CarConsumables car(run_->CarId());
  // The tank at 60 has its own button and does not wake the button for everything, which needs
  // some wear elsewhere.
  car.Gas = 60.f;
  page().Refresh();
  for (const Ref<Button>& button : {page().PileButton, page().OilButton, page().TireButton,
                                    page().BrakePadButton, page().BodyButton, page().AllButton})
    EXPECT_FALSE(button->interactable) << button->GetNode()->Path();
  EXPECT_TRUE(page().GasButton->interactable);

  // Half a point below full already counts as wear, and it brings in the button for everything as
  // well.
  car.Pile = 99.5f;
  page().Refresh();
  EXPECT_TRUE(page().PileButton->interactable);
  EXPECT_TRUE(page().AllButton->interactable);
}

TEST_F(CarInfo, PricesTheBodyByItsDamagedParts) {
  run_->damaged_parts = 3;
  page().Refresh();
  // Three parts at 500 make 1500, and a tenth more is 1650. The other 2200 in the price of
  // everything are what the next test pays for a car with an undamaged body.
  EXPECT_EQ(page().BodyPrice(), 1650);
  EXPECT_EQ(page().AllPrice(), 3850);
  // The price follows the number of damaged parts, which the staged run sets to 0 during the
  // repair, so it has to be worked out before that.
  page().RepairBody();
  EXPECT_EQ(Coins(), 10000 - 1650);
  EXPECT_THAT(run_->calls,
              ElementsAre("RepairDamagedParts", "RepairBody", "RefreshCarConsumables"));
}

TEST_F(CarInfo, RepairsAllAndFillsTheTankForOnePrice) {
  CarConsumables car(run_->CarId());
  car.Oil = 40.f;
  car.Gas = 30.f;
  page().Refresh();
  page().RepairAll();
  // The fuel is included: the tank goes from 30 to 100 and nothing is charged beyond the one
  // price.
  EXPECT_EQ(Coins(), 10000 - 2200);
  EXPECT_EQ(static_cast<float>(car.Oil), 100.f);
  EXPECT_EQ(static_cast<float>(car.Gas), 100.f);
  EXPECT_FALSE(page().AllButton->interactable);
}

TEST_F(CarInfo, AShortPurseMendsNothing) {
  CarConsumables car(run_->CarId());
  car.Tire = 10.f;
  CoinSystem::Instance->Coin = 5;
  page().Refresh();
  // The method is called directly, so it has to refuse by itself when the coins fall short,
  // whatever the button shows.
  page().RepairTire();
  EXPECT_EQ(static_cast<float>(car.Tire), 10.f);
  EXPECT_TRUE(run_->calls.empty());
}

TEST_F(HudTest, TheExtrasComeTwiceARunAndSellEachOnce) {
  auto& extras = Get<GamePlay_UI_ExtrasPage>("Extras");
  // Init showed the start page once; the run's entering its state shows it again.
  run_->SetRun(GameState::GamePlay);
  EXPECT_TRUE(Shown("Extras"));
  CoinSystem::Instance->Coin = 5000;
  const int price = NecessaryInfo::Instance->BackUpGasPrice;
  extras.OnClicKBuyFuel();
  extras.OnClicKBuyFuel();
  EXPECT_EQ(CoinSystem::Instance->Coin, 5000 - price);
  EXPECT_TRUE(run_->spare_can);
  EXPECT_TRUE(extras.FuelTickObj->IsActive());

  // A later stop, after a second chance, shows the start page without them.
  run_->SetCar(CarState::Moving);
  // The car stops again while the run stays in GamePlay, which is the third showing of the start
  // page.
  run_->SetCar(CarState::Off);
  EXPECT_TRUE(Shown("StartPage"));
  EXPECT_FALSE(Shown("Extras"));
}

TEST_F(HudTest, TheSpecialsPageStopsTheRunWhileItIsOpen) {
  Step();
  auto& page = Get<GamePlay_UI_SpecialsBuyPage>("SpecialsBuy");
  EXPECT_FALSE(page.GetNode()->IsActive());
  CoinSystem::Instance->Gem = 1000;
  page.Active(SpecialsDB::Type::HandBrake);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(page.BuyButtonText->text, testing::HasSubstr("250"));
  page.OnBuyClick();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(SpecialsDB::Instance->IsBought(SpecialsDB::Type::HandBrake));
  EXPECT_EQ(CoinSystem::Instance->Gem, 750);
  EXPECT_THAT(run_->calls, ElementsAre("RefreshSpecialLocks"));

  auto& lock = Get<GamePlay_SpecialLock>("HandBrakeLock");
  // The staged run only notes the request to refresh the locks, so the test refreshes this one
  // itself.
  lock.Refresh();
  EXPECT_FALSE(lock.GetNode()->IsActive());
}

class GameOver : public HudTest {
 protected:
  GamePlay_UI_GameOver& page() { return Get<GamePlay_UI_GameOver>("GameOver"); }
  /// Opens the page afresh in that state.
  void End(GameState state) {
    run_->car = CarState::Crash;
    // Switching the page off before the change and on after it makes it open with the new state in
    // place, even if it was open already.
    page().GetNode()->SetActive(false);
    run_->SetRun(state);
    page().GetNode()->SetActive(true);
  }
};

TEST_F(GameOver, PaysTheLikeBonusOnceAndOnlyInItsState) {
  run_->stats.LikesCount = 7;
  CoinSystem::Instance->Coin = 0;
  // The page opens in this state too but pays nothing. The bonus comes with GameOver, where 7
  // likes at 30 coins make 210.
  End(GameState::QuestDone);
  EXPECT_EQ(CoinSystem::Instance->Coin, 0);
  End(GameState::GameOver);
  StepSeconds(1);
  EXPECT_EQ(CoinSystem::Instance->Coin, 210);
}

TEST_F(GameOver, WritesTheStatisticsAndCountsTheTotalUp) {
  // The time rounds half to even, so 125.5 seconds are 126 and read 2:06, while 124.5 further down
  // are 124 and read 2:04. The total is 1200 and 34 plus 30 for the one like; the near misses add
  // nothing.
  run_->stats = {.GameTime = 125.5f,
                 .PassengerCoin = 1200,
                 .EnvCoinCount = 34,
                 .NearMissCount = 2,
                 .LikesCount = 1};
  End(GameState::GameOver);
  EXPECT_EQ(page().TimeText->text, "2':06\"");
  EXPECT_EQ(page().PassengerCoinText->text, "1,200");
  // The total starts from 0 when the page opens and reaches its value only as time passes.
  EXPECT_EQ(page().AllCoinText->text, "0");
  StepSeconds(1.5f);
  EXPECT_EQ(page().AllCoinText->text, "1,264");

  run_->stats.GameTime = 124.5f;
  End(GameState::GameOver);
  EXPECT_EQ(page().TimeText->text, "2':04\"");
}

TEST_F(GameOver, TheTutorialOffersNeitherRestartNorStore) {
  run_->tutorial = true;
  End(GameState::GameOver);
  EXPECT_FALSE(page().RestartButtonObj->IsActive());
  EXPECT_FALSE(page().StoreButtonObj->IsActive());
  EXPECT_TRUE(page().MenuButtonObj->IsActive());
  EXPECT_FALSE(page().NeighbourhoodButtonObj->IsActive());
}

/// A story whose car's owner takes a share of the run.
class StoryTerms : public Component, public StoryDatabasePort {
 public:
  float cut = 0.25f;

  const PlayerInfo::CarData& GetCurrentCar() const override { return car_; }
  int GetCurrentDriver() const override { return 0; }
  // The share applies to story runs only, so the page has to say which kind of run it is asking
  // about.
  float GetStoryCut(bool is_story_mode) const override { return is_story_mode ? cut : 0; }

 private:
  PlayerInfo::CarData car_;
};

class StoryGameOver : public GameOver {
 protected:
  StoryGameOver() {
    terms_ = Node::Create("Story")->Add<StoryTerms>();
    // The page asks this port for the owner's share, so the terms are attached before a test opens
    // it.
    StoryDatabasePort::Attached = terms_;
    MainManager::Instance->IsStoryGame = true;
    CoinSystem::Instance->Coin = 0;
  }
  // Setting the flag back in the destructor works even when an assertion ends the test early.
  ~StoryGameOver() override { MainManager::Instance->IsStoryGame = false; }
  StoryTerms* terms_;
};

TEST_F(StoryGameOver, TakesTheOwnersShareOfTheBonusAndOfTheTotal) {
  run_->stats = {.PassengerCoin = 250, .LikesCount = 5};
  End(GameState::GameOver);
  EXPECT_EQ(CoinSystem::Instance->Coin, 112);  // 150 less a quarter, to the even number.
  EXPECT_TRUE(page().GhaderCutObj->IsActive());
  for (auto* button : {&page().StoreButtonObj, &page().MenuButtonObj, &page().RestartButtonObj})
    EXPECT_FALSE((*button)->IsActive());
  EXPECT_TRUE(page().NeighbourhoodButtonObj->IsActive());
  EXPECT_TRUE(page().StoryRestartButtonObj->IsActive());

  // The page's drop-in starts the count when it lands.
  StepSeconds(1.2f);
  // The page first counts up the full 250 and 150 for the likes, and only then takes off the
  // owner's quarter, which leaves 300. The share itself shows as -100 and afterwards runs back to
  // 0.
  EXPECT_EQ(page().AllCoinText->text, "400");
  StepSeconds(1);
  EXPECT_EQ(page().AllCoinText->text, "300");
  EXPECT_EQ(page().GhaderCutText->text, "-100");
  EXPECT_TRUE(page().GhaderObj->IsActive());
  StepSeconds(1.5f);
  EXPECT_EQ(page().GhaderCutText->text, "0");
}

TEST_F(StoryGameOver, ATotalOfOneTakesNoShareAndTheDaysEndHidesItsRestart) {
  // A quarter of 1 rounds to 0, so the total stays whole and the owner does not appear.
  run_->stats = {.EnvCoinCount = 1};
  run_->end_of_day = true;
  End(GameState::GameOver);
  EXPECT_FALSE(page().StoryRestartButtonObj->IsActive());
  StepSeconds(4);
  EXPECT_EQ(page().AllCoinText->text, "1");
  EXPECT_EQ(page().GhaderCutText->text, "0");
  EXPECT_FALSE(page().GhaderObj->IsActive());
}

}  // namespace
}  // namespace kolvar

namespace kolvar {
namespace {

class SectionSign : public HudTest {
 protected:
  GamePlay_UI_SectionSigns& sign() { return *GamePlay_UI::Instance->MySectionSings; }
  // Start and end lie along x, the axis on which the tests then move the car.
  RoadSection Stretch(SectionType type, float start, float end) {
    RoadSection section;
    section.Type = type;
    section.Start = start;
    section.End = end;
    return section;
  }
};

TEST_F(SectionSign, EmptiesItsBarAlongTheStretchAndLeavesPastItsEnd) {
  GamePlay_UI::Instance->ActiveSectionSigns(Stretch(SectionType::NoHorn, 0, 40));
  EXPECT_TRUE(sign().IsShow);
  EXPECT_TRUE(sign().SignObj->IsActive());
  EXPECT_FALSE(sign().CrossRoadObj->IsActive());
  EXPECT_FLOAT_EQ(sign().BarImage->fill, 1);

  // Another stretch while this one shows gets no sign of its own.
  GamePlay_UI::Instance->ActiveSectionSigns(Stretch(SectionType::NoStop, 10, 20));
  run_->position.x = 30;
  Step();
  // At 30 of 40 a quarter of the way is left. The second stretch ended at 20, so a sign that had
  // switched to it would be gone.
  EXPECT_FLOAT_EQ(sign().BarImage->fill, 0.25f);
  EXPECT_EQ(sign().SignImage->sprite.Name(), "hud/sign_no_horn");
  run_->position.x = 40;
  // Standing exactly on the end is enough for the sign to leave.
  Step();
  EXPECT_FALSE(sign().IsShow);
}

TEST_F(SectionSign, AStretchWithNoRuleShowsOnlyItsPicture) {
  GamePlay_UI::Instance->ActiveSectionSigns(Stretch(SectionType::None, 0, 40));
  EXPECT_TRUE(sign().IsShow);
  EXPECT_FALSE(sign().SignObj->IsActive());
  EXPECT_FALSE(sign().CrossRoadObj->IsActive());
  EXPECT_FALSE(sign().BarObj->IsActive());
}

TEST_F(SectionSign, ACrossroadsLightFollowsItsPhase) {
  auto* crossing = Node::Create("Crossing")->Add<CrossRoad>();
  Step();
  crossing->SetState(CrossRoad::State::Red);
  RoadSection section = Stretch(SectionType::CrossRoad, 0, 40);
  // The light on the sign takes its phase from the crossroad that the section points to.
  section.CrossRoadRefrence = crossing;
  GamePlay_UI::Instance->ActiveSectionSigns(section);
  Step();
  auto& light = *sign().TrafficLight;
  EXPECT_TRUE(light.RedLightObj->IsActive());
  crossing->SetState(CrossRoad::State::Green);
  Step();
  EXPECT_FALSE(light.RedLightObj->IsActive());
  EXPECT_TRUE(light.GreenLightObj->IsActive());

  // One unit past the end the light goes dark and lets go of the crossroad, whose later phases
  // then no longer reach it.
  run_->position.x = 41;
  Step();
  EXPECT_FALSE(light.GreenLightObj->IsActive());
  EXPECT_FALSE(light.CurrentCrossRoad);
}

}  // namespace
}  // namespace kolvar
