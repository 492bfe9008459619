/*
 * Runs the main menu scene. OnStart puts the pages and event buttons in their starting state, then
 * subscribes to the backend, the gift phone and the promotion, whose callbacks later open pages or
 * grant rewards. On a first launch the path leads from sign-in through OnSignNameForFirstTime to
 * GiveCar and on to the tutorial. Cars and loot boxes share one showcase, and MyCanvas stays off
 * while it has the screen.
 */
#include "meta/menu/menu.h"

#include "core/boot/main_manager.h"
#include "core/boot/main_music.h"
#include "core/online/server_system.h"
#include "core/quests/timing_items.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "core/tables/specials_db.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "meta/menu/credits_window.h"
#include "meta/menu/login_page_menu.h"
#include "meta/menu/menu_pages.h"
#include "meta/menu/menu_settings.h"
#include "meta/menu/menu_ui_city.h"
#include "meta/online/promotion.h"
#include "meta/rewards/buy_car_showcase.h"
#include "meta/rewards/daily_wheel.h"
#include "meta/rewards/flag_gifts.h"
#include "meta/rewards/gift_phone.h"
#include "meta/rewards/holiday_offer.h"
#include "meta/rewards/ramadan.h"

namespace kolvar {

KOLVAR_COMPONENT(Menu, SceneController)

namespace {

constexpr char kTakeFirstCarKey[] = "Menu_takeFirstCar";
constexpr float kRatePageDelay = 1.75f;

// Marks a special as bought; a type that the table does not hold is passed over.
void Own(SpecialsDB::Type type) {
  if (const auto* special = SpecialsDB::Instance->GetByType(type)) special->SetIsBought(true);
}

}  // namespace

void Menu::OnStart() {
  SceneController::OnStart();
  MainManager& manager = *MainManager::Instance;

  // MainMenuState is read as a Pages value: 0 opens the main page and 1 the city map. With another
  // number both stay as the scene has them.
  if (manager.MainMenuState == 0 || manager.MainMenuState == 1) {
    SetCurrentPage(static_cast<Pages>(manager.MainMenuState));
  }
  CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsShowen);
  if (MyDailyRewardPage) MyDailyRewardPage->OnCloseClick();
  if (SeasonMenuPort* season = SeasonMenuPort::Attached.Get()) {
    season->HideCounter();
    season->HideGameOver();
  }

  // Shows only while StartGameCount is 1 and the first car is not taken. At a count of 2 the page
  // stays hidden, even if the player never got that car.
  MyLoginPage->GetNode()->SetActive(IsFirstLaunchBeforeFirstCar());

  if (EidyOfferButtonObj) EidyOfferButtonObj->SetActive(false);
  if (RamadanButtonObj) RamadanButtonObj->SetActive(false);
  SettingsPage->Deactive();
  CreditsPage->Deactivate();

  RefreshRateButton();

  // The buttons come back as the last gift flags left them, so they can be drawn before the
  // backend answers. Instance_OnGiftEvent corrects them when new flags arrive.
  if (EidyOfferButtonObj) EidyOfferButtonObj->SetActive(EidyOfferLastStatus);
  if (RamadanButtonObj) RamadanButtonObj->SetActive(RamadanLastStatus);

  ServerSystem& server = *ServerSystem::Instance;
  server.OnConnectEvent.Add(this, &Menu::Instance_OnConnectEvent);
  server.OnGiftEvent.Add(this, &Menu::Instance_OnGiftEvent);
  NuboGames::Phone::OnCollected.Add(this, &Menu::Phone_OnCollected);
  // Called after the handlers are added, so that whatever it sets off finds them in place.
  server.CheckForUpdate();

  if (_nuboAdButtonObj) _nuboAdButtonObj->SetActive(false);
  if (auto* promotion = ZodanPT::PromoteSystem::Instance.Get()) {
    if (promotion->IsReady()) {
      zodanAd();
    } else {
      promotion->OnReady.Add(this, [this] {
        ZodanPT::PromoteSystem::Instance->OnReady.Remove(this);
        zodanAd();
      });
    }
    promotion->OnRewardCoin.Add(this, [](int coins) { CoinSystem::Instance->AddCoin(coins); });
  }

  if (Stories) {
    if (manager.ShowStoryPage) {
      Stories->Active();
    } else {
      Stories->Deactive();
    }
  }
}

void Menu::Instance_OnConnectEvent() {
  Log::Info("Connect succesfully to server");
  // A new player is still at sign-in or waiting for the first car, so the wheel must not open over
  // that.
  if (IsFirstLaunchBeforeFirstCar() || !MyDailyRewardPage) return;
  if (ServerSystem::Instance->CurrentState != ServerSystem::State::Online) return;
  // The answer comes through a callback, and the wheel opens by itself only when it reports a new
  // day.
  MyDailyRewardPage->IsShowWheelPageOnStartup(Guard(this, [this](bool new_day) {
    if (new_day) OpenSpinWheelPage();
  }));
}

void Menu::OpenSpinWheelPage() {
  if (MyDailyRewardPage) MyDailyRewardPage->Active(MenuDailyReward::Type::SpinWheel);
}

void Menu::OnRamadanClick() {
  if (RamadanSystem::Instance && RamadanSystem::Instance->Menu)
    RamadanSystem::Instance->Menu->ActiveMenu();
}

void Menu::zodanAd() {
  if (_nuboAdButtonObj) _nuboAdButtonObj->SetActive(true);
  if (ZodanPT::PromoteSystem::Instance) ZodanPT::PromoteSystem::Instance->ShowBanner();
}

void Menu::OnNuboAdClick() {
  if (ZodanPT::PromoteSystem::Instance) ZodanPT::PromoteSystem::Instance->ShowStore();
}

void Menu::OnEidyOfferClick() {
  if (EidyOfferPage::Instance) EidyOfferPage::Instance->Active();
}

void Menu::Instance_OnGiftEvent() {
  const auto& flags = ServerSystem::Instance->Gifts;
  const auto has = [&flags](std::string_view flag) {
    return std::ranges::find(flags, flag) != flags.end();
  };
  // Acts only on a change, moving the saved status and the button together. If the status was
  // false and the flag is now present, both turn on; the same flags a second time do nothing. The
  // status is saved even when the scene has no such button.
  const auto follow = [&has](std::string_view flag, Saved<bool>& last, const Ref<Node>& button) {
    const bool on = has(flag);
    if (on == last) return;
    last = on;
    if (button) button->SetActive(on);
  };
  if (WantedPage) {
    // The posters are tried in the order 0, 1, 2 and the first one flagged wins: with
    // WantedPoster1 and WantedPoster2 both present, only poster 1 opens.
    for (int poster = 0; poster < 3; ++poster) {
      if (!has("WantedPoster" + std::to_string(poster))) continue;
      WantedPage->Active(poster);
      break;
    }
  }
  follow("RamadanEvent", RamadanLastStatus, RamadanButtonObj);
  follow("EidyOffer", EidyOfferLastStatus, EidyOfferButtonObj);
  // The gift pages wait until the first car has been taken, while the wanted poster and the event
  // buttons above do not.
  if (IsFirstLaunchBeforeFirstCar()) return;
  if (DerbyGiftPage && !DerbyGiftPage->IsDone() && has("DerbyGift")) DerbyGiftPage->Active();
  if (EidyGiftPage && !EidyGiftPage->IsDone() && has("EidyGift")) EidyGiftPage->Active();
}

void Menu::RefreshRateButton() {
  const MainManager& manager = *MainManager::Instance;
  if (manager.PlayGameCount <= 0) return;  // A new player keeps the button as the scene has it.

  const PlayerInfo& profile = *PlayerInfo::Instance;
  const bool on_this_version = profile.IsRatedOnCurrentVersion();
  // The two ratings are asked separately: a player who has rated, but not on this version, sees
  // the button without its animation.
  RateButtonObj->SetActive(!on_this_version);
  RateButtonAnimator->SetEnabled(!profile.IsRated());

  if (!on_this_version && manager.IsTimeToSuggestRate()) {
    Delay("ShowRatePageInvoke", kRatePageDelay, [this] { ShowRatePage(); });
  }
}

void Menu::ShowRatePage() {
  MyRatePage->Active();
  // The index moves on as the page shows, whatever the player answers, so a cancelled page counts
  // as a suggestion too.
  MainManager::Instance->RateLastSuggestTimeIndex += 1;
}

void Menu::OnFrame() {
  if (!KOLVAR_DEBUG_KEYS) return;
  const Input& input = Input::Get();
  if (input.KeyPressed(Key::L) && LootBoxManager::Instance) {
    OpenLootBox(LootBoxManager::Instance->TestLootBox, nullptr);
  }
  if (input.KeyPressed(Key::T)) MainManager::Instance->PlayTutorial();
}

// The main page and the city map take turns. Opening the map starts loading its city and going
// back destroys that city, so a return to the map loads it again.
void Menu::SetCurrentPage(Pages page) {
  current_page_ = page;
  if (page == Pages::ReqularCityMap) {
    MainPage->SetActive(false);
    City->Active();
  } else if (page == Pages::Main) {
    MainPage->SetActive(true);
    City->Deactive();
  }
}

bool Menu::takeFirstCar() const { return UserData::GetBool(kTakeFirstCarKey); }

// No call can clear the flag: the argument is ignored and true is stored, so even passing false
// marks the car as taken.
void Menu::SetTakeFirstCar(bool /*ignored*/) { UserData::SetBool(kTakeFirstCarKey, true); }

bool Menu::IsFirstLaunchBeforeFirstCar() const {
  return PlayerInfo::Instance->StartGameCount == 1 && !takeFirstCar();
}

// A call made while the showcase is open is dropped, and its `end` does not run. Otherwise the
// canvas is switched on again before `end` runs, so `end` may open something on it.
void Menu::OpenLootBox(const LootBoxManager::LootBox& box, Callback<> end) {
  if (!BuyCarShowcase::Instance || BuyCarShowcase::Instance->IsOpen()) return;
  MyCanvas->SetEnabled(false);
  BuyCarShowcase::Instance->ShowLootBox(box, Guard(this, [this, end = std::move(end)] {
                                          MyCanvas->SetEnabled(true);
                                          if (end) end();
                                        }));
}

// Follows the same steps as OpenLootBox for a single car. It only presents the car, so a caller
// that also means to record it as owned does so itself, as Phone_OnCollected does with BuyCar.
void Menu::GiveCar(CarType type, Callback<> end) {
  if (!BuyCarShowcase::Instance || BuyCarShowcase::Instance->IsOpen()) return;
  MyCanvas->SetEnabled(false);
  BuyCarShowcase::Instance->ShowCar(type, Guard(this, [this, end = std::move(end)] {
                                      MyCanvas->SetEnabled(true);
                                      if (end) end();
                                    }));
}

void Menu::OnSignNameForFirstTime() {
  MainMusic::Instance->Click();
  MyLoginPage->GetNode()->SetActive(false);
  if (!IsFirstLaunchBeforeFirstCar()) return;

  // Stored before the car is shown, so IsFirstLaunchBeforeFirstCar is already false during the
  // showcase and a second sign-in cannot start this path again. The tutorial waits for the
  // showcase to end.
  SetTakeFirstCar(true);
  GiveCar(CarType::Pride_Taxi, [] { MainManager::Instance->PlayTutorial(); });
}

// The category picks the reward, and `item` counts only as the amount of coins (-1) or gems (-4).
// So -1 with 500 adds 500 coins, while 401 with 500 just marks the wiper as bought. An unknown
// category does nothing.
void Menu::Phone_OnCollected(int category_index, int item) {
  using Type = SpecialsDB::Type;
  switch (category_index) {
    case 401:
      return Own(Type::Wiper);
    // A car from a gift code is the player's, not only shown.
    case 402:
      PlayerInfo::Instance->BuyCar(CarType::BMW_X6, "");
      return GiveCar(CarType::BMW_X6, nullptr);
    case 403:
      PlayerInfo::Instance->BuyCar(CarType::Limozin, "");
      return GiveCar(CarType::Limozin, nullptr);
    case 404:
      PlayerInfo::Instance->BuyCar(CarType::KiaCerato, "");
      return GiveCar(CarType::KiaCerato, nullptr);
    case 405:
      // Completing this goal takes the place of the BuyCar call in the cases above. If the goal is
      // not found, the car is still shown.
      if (auto* goal = TimingItems::Instance->GetItem("FlyingPeykan")) goal->SetIsComplited(true);
      return GiveCar(CarType::FlyingPeykan, nullptr);
    case 407:
      return Own(Type::DriverOut);
    case 408:
      return Own(Type::ExtraPassenger);
    case 409:
      return Own(Type::HandBrake);
    case 410:
      // The single types are marked along with All, so that a check for just one of them finds it
      // bought.
      for (Type type : {Type::Wiper, Type::HandBrake, Type::ExtraPassenger, Type::DriverOut,
                        Type::BlockAds, Type::All}) {
        Own(type);
      }
      return;
    case -1:
      return CoinSystem::Instance->AddCoin(item);
    case -3:
      return Own(Type::BlockAds);
    case -4:
      return CoinSystem::Instance->AddGem(item);
    default:
      return;
  }
}

void Menu::OnClickPlay() {
  MainMusic::Instance->Click();
  SetCurrentPage(Pages::ReqularCityMap);
}

void Menu::OnClickGarage() {
  MainMusic::Instance->Click();
  // The garage needs no city point and passes 0; the city map calls the same loader with 1 after
  // it has set a point.
  MainManager::Instance->LoadMainStore(0);
}

void Menu::OnClickExit() {
  MainMusic::Instance->Click();
  // The Persian text asks whether the player is sure about leaving; only a yes quits.
  MessageBox::Instance->AskMeessage(PersianLang::GetText("آیا از خارج شدن مطمئن هستید؟"), "",
                                    [](bool yes) {
                                      if (yes) Application::Quit();
                                    });
}

void Menu::OnStoryClick() {
  if (Stories) Stories->Active();
}

}  // namespace kolvar
