#pragma once

#include <vector>

#include "core/boot/scene_controller.h"
#include "engine/base/color.h"

namespace kolvar {

class Animator;
class Canvas;
class Image;
class StoreTabBase;

/// The store: a bar of tabs, each a scene of its own loaded over this one, a cover that hides the
/// swap, and the buttons that start a run or go back.
class StoreScene : public SceneController {
 public:
  enum class Tab { Garage = 0, CarShop = 1, Drivers = 2, Specials = 3, Audios = 4 };

  static constexpr float kCoverTime = 0.3f;

  static inline Ref<StoreScene> Instance;

  Tab CurrentTab = Tab::CarShop;  ///< Anything but the garage, which is asked for first.
  Ref<Animator> LoadingAnimator;  ///< Bool "On".
  Ref<Animator> BarAnimator;      ///< Bool "Off".
  std::vector<Ref<Image>> BarButtonImages;
  Color SelectedBarButtonColor;
  Color NotSelectedBarButtonColor;
  Ref<Node> StartGameButtonObj;
  Ref<Canvas> MyCanvas;

  bool IsLoading = false;
  bool IsHide = false;
  Ref<StoreTabBase> CurrentTabClass;

  void LoadTab(Tab tab);
  void OnClickChangeTab(int i);
  void TabLoaded(StoreTabBase& tab);
  void HideBar();
  void ShowBar();
  bool CanTouchButton() const { return !IsLoading && !IsHide; }
  void OnStartGameClick();
  void OnMainBackClick();

  KOLVAR_FIELDS(CurrentTab, LoadingAnimator, BarAnimator, BarButtonImages, SelectedBarButtonColor,
                NotSelectedBarButtonColor, StartGameButtonObj, MyCanvas)
  KOLVAR_OPERATIONS(OnClickChangeTab, OnStartGameClick, OnMainBackClick, HideBar, ShowBar)

 private:
  void OnSceneCreate() override { Instance = this; }
  void OnStart() override;

  void StartGame();
};

}  // namespace kolvar
