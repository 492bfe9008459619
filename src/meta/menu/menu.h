#pragma once

#include <string>

#include "core/boot/scene_controller.h"
#include "core/storage/saved.h"
#include "core/tables/game_types.h"
#include "meta/rewards/loot_box_manager.h"

namespace kolvar {

class Animator;
class Canvas;
class CreditsWindow;
class LoginPageMenu;
class DerbyGiftPage;
class MenuDailyReward;
class WantedPage;
class Menu_Settings;
class Menu_Stories;
class Menu_UI_City;
class RatePage;

/// The main menu's scene: the hub between runs. It opens the main page or the city map, walks a
/// new player through sign-in and the first taxi, and hands cars and chests to the showcase.
class Menu : public SceneController {
 public:
  enum class Pages { Main = 0, ReqularCityMap = 1 };

  static inline Ref<Menu> Instance;

  Ref<Canvas> MyCanvas;  ///< Off while the showcase is open.
  Ref<Node> MainPage;
  Ref<Menu_UI_City> City;
  Ref<LoginPageMenu> MyLoginPage;
  Ref<Menu_Settings> SettingsPage;
  Ref<CreditsWindow> CreditsPage;
  Ref<Node> RateButtonObj;
  Ref<Animator> RateButtonAnimator;
  Ref<RatePage> MyRatePage;
  Ref<Node> EidyOfferButtonObj;
  Ref<Node> RamadanButtonObj;
  Ref<Menu_Stories> Stories;
  Ref<Node> _nuboAdButtonObj;  ///< Hidden until the promotion is ready.
  Ref<MenuDailyReward> MyDailyRewardPage;
  Ref<kolvar::DerbyGiftPage> DerbyGiftPage;
  Ref<kolvar::DerbyGiftPage> EidyGiftPage;
  Ref<kolvar::WantedPage> WantedPage;

  Saved<bool> EidyOfferLastStatus{"EidyOfferLastStatus"};
  Saved<bool> RamadanLastStatus{"RamadanLastStatus"};

  Pages CurrentPage() const { return current_page_; }
  void SetCurrentPage(Pages page);

  /// Whether the first taxi has been presented. Once it has, it stays so.
  bool takeFirstCar() const;
  void SetTakeFirstCar(bool /*ignored*/);
  /// The first launch, before the first taxi was handed over.
  bool IsFirstLaunchBeforeFirstCar() const;

  /// The canvas is off until the showcase ends; then `end` runs, if given.
  void OpenLootBox(const LootBoxManager::LootBox& box, Callback<> end);
  void GiveCar(CarType type, Callback<> end);

  /// The sign-in page is done.
  void OnSignNameForFirstTime();
  /// A reward typed in as a gift code.
  void Phone_OnCollected(int category_index, int item);

  void OnClickPlay();
  void OnClickGarage();
  void OnClickExit();
  void OnStoryClick();
  void ShowMainPage() { SetCurrentPage(Pages::Main); }
  void ShowRatePage();
  void OpenSpinWheelPage();
  void OnEidyOfferClick();
  void OnRamadanClick();
  void OnNuboAdClick();

  KOLVAR_FIELDS(MyCanvas, MainPage, City, MyLoginPage, SettingsPage, CreditsPage, RateButtonObj,
                RateButtonAnimator, MyRatePage, Optional(EidyOfferButtonObj),
                Optional(RamadanButtonObj), Optional(Stories), Optional(MyDailyRewardPage),
                Optional(DerbyGiftPage), Optional(EidyGiftPage), Optional(WantedPage),
                Optional(_nuboAdButtonObj))
  KOLVAR_OPERATIONS(OnClickPlay, OnClickGarage, OnClickExit, OnStoryClick, ShowMainPage,
                    OnSignNameForFirstTime, OpenSpinWheelPage, OnEidyOfferClick, OnRamadanClick,
                    OnNuboAdClick)

 private:
  void OnSceneCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

  void RefreshRateButton();
  /// The backend has read which events are switched on.
  void Instance_OnGiftEvent();
  /// The backend has logged in.
  void Instance_OnConnectEvent();
  /// The promotion is ready: its button shows, and its banner when it may.
  void zodanAd();

  Pages current_page_ = Pages::Main;
};

}  // namespace kolvar
