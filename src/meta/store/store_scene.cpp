/*
 * Switches the store between its tabs, each a scene of its own loaded on top of this one, and
 * leads out of the store to a run or the main menu. `LoadTab` covers the screen and swaps the
 * scenes, and `TabLoaded` completes the change by lifting the cover. `IsLoading` spans that whole
 * time and, like `IsHide`, makes `LoadTab` ignore further requests.
 */
#include "meta/store/store_scene.h"

#include "core/boot/main_manager.h"
#include "core/boot/main_music.h"
#include "core/storage/player_info.h"
#include "core/ui/alert_message.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "meta/garage/garage_scene.h"
#include "meta/store/store_tab_base.h"

namespace kolvar {

KOLVAR_COMPONENT(StoreScene, SceneController)

namespace {

constexpr float kFirstLoadDelay = 0.3f;
constexpr float kSelectBeforeStart = 0.1f;

}  // namespace

void StoreScene::OnStart() {
  SceneController::OnStart();
  Delay("_firstLoad", kFirstLoadDelay, [this] { LoadTab(Tab::Garage); });
  // When `BeforeStoreScene` is 0 the start button is hidden.
  StartGameButtonObj->SetActive(MainManager::Instance->BeforeStoreScene != 0);
}

// A refused request is dropped, not queued. `CurrentTab` changes at once, before the new scene
// exists, so until `TabLoaded` it can differ from the tab in `CurrentTabClass`.
void StoreScene::LoadTab(Tab tab) {
  if (tab == CurrentTab || IsLoading || IsHide) return;
  CurrentTab = tab;
  for (int i = 0; i < std::ssize(BarButtonImages); ++i) {
    BarButtonImages[i]->color =
        i == static_cast<int>(CurrentTab) ? SelectedBarButtonColor : NotSelectedBarButtonColor;
  }
  IsLoading = true;
  LoadingAnimator->SetBool("On", true);
  // The old tab is destroyed only after the cover time, so the player doesn't see it vanish. The
  // scene's name comes from the enum, as in "Store_Garage", so renaming a tab means renaming its
  // scene.
  Delay("endShowLoading", kCoverTime, [this] {
    if (CurrentTabClass) CurrentTabClass->TabRoot->Destroy();
    SceneLoader::LoadAdditive("Store_" + EnumName(CurrentTab));
  });
}

// The button's number is cast straight to a tab, so the buttons and `BarButtonImages` must follow
// the order of `Tab`.
void StoreScene::OnClickChangeTab(int i) {
  if (!CanTouchButton()) return;
  MainMusic::Instance->Click();
  LoadTab(static_cast<Tab>(i));
}

void StoreScene::TabLoaded(StoreTabBase& tab) {
  CurrentTabClass = &tab;
  LoadingAnimator->SetBool("On", false);
  // The lock outlasts the call by the cover time, so a new change can't begin while the cover is
  // still lifting.
  Delay("EndLoading", kCoverTime, [this] { IsLoading = false; });
}

void StoreScene::HideBar() {
  IsHide = true;
  BarAnimator->SetBool("Off", true);
}

void StoreScene::ShowBar() {
  IsHide = false;
  BarAnimator->SetBool("Off", false);
}

void StoreScene::OnStartGameClick() {
  if (!CanTouchButton()) return;
  MainMusic::Instance->Click();
  GarageScene* garage = CurrentTab == Tab::Garage ? GarageScene::Instance.Get() : nullptr;
  // A car that is on view in the garage but not yet selected is selected first, and the start
  // waits briefly, since `StartGame` checks the profile's current car.
  if (garage && garage->CurrentCarIndex != PlayerInfo::Instance->CurrentCar) {
    garage->OnSelectCarClick();
    Delay("_doStartGame", kSelectBeforeStart, [this] { StartGame(); });
    return;
  }
  StartGame();
}

// The car's class is checked at this point, for both ways of starting; a refusal names the lowest
// class the current city point accepts.
void StoreScene::StartGame() {
  const PlayerInfo& profile = *PlayerInfo::Instance;
  const CarRatingClass car_class = profile.GetCurrentCarData().GetDatabaseClass().Class;
  MainManager& manager = *MainManager::Instance;
  if (manager.CanPlayWithThisCarClass(car_class)) {
    manager.PlayGame();
  } else {
    AlertMessage::Instance->ShowMessage(AlertMessage::MessageType::NotSameClass,
                                        EnumName(manager.CurrentCityPoint.MinimumCarClass));
  }
}

void StoreScene::OnMainBackClick() {
  if (!CanTouchButton()) return;
  MainMusic::Instance->Click();
  MainManager& manager = *MainManager::Instance;
  // Values 0 and 1 are passed on to `LoadMainMenu` unchanged; a value not listed here does
  // nothing.
  switch (manager.BeforeStoreScene) {
    case 0:
      return manager.LoadMainMenu(0);
    case 1:
      return manager.LoadMainMenu(1);
    // After a run's end, back is the quickest way into the next run.
    case 2:
      return manager.PlayGame();
    default:
      return;
  }
}

}  // namespace kolvar
