#pragma once

#include <string>
#include <vector>

#include "core/tables/cars_db.h"
#include "engine/content/template.h"
#include "meta/store/store_tab_base.h"

namespace kolvar {

class Animator;
class Button;
class CarMovement;
class CarPart;
class GS_UI_CarInfo;
class GarageScene_UI_Accessories;
class GarageScene_UI_PhotoMode;
class Garage_UI_RepairButton;
class Garage_UI_Info_Slider;
class Garage_Camera;
class Garage_ClampBlade;
class Garage_Env;
class Garage_MainCamera;
class Text;

/// The store's first tab: the player's cars one at a time on a turntable in the garage room.
class GarageScene : public StoreTabBase {
 public:
  enum class State { Cars = 0, BodyRepair = 1, BodyAccessory = 2, PhotoMode = 3 };

  static constexpr char kRoomScene[] = "Garage_Env 5";
  static constexpr float kFirstShowDelay = 0.3f;

  static inline Ref<GarageScene> Instance;

  bool UseNewChangeSystem = true;  ///< The turntable's bounce, rather than the blade.
  Ref<Garage_ClampBlade> Blade;
  Ref<Garage_Camera> MyCamera;
  Ref<Garage_MainCamera> MainCamera;
  Ref<Node> CameraTransform;
  float SpeedCAMERA = 3;
  Ref<Node> ParentOfCars;  ///< The turntable.
  Ref<Node> CarSeat;       ///< Where on the turntable the car stands; the turntable itself if none.
  Ref<Animator> ParentOfCarsAnimator;  ///< Trigger "Show".
  Ref<Node> MainUI;
  Ref<Node> RepairUI;
  Ref<Button> RepairBodyButton;
  Ref<Text> UI_MainPage_SelectCarButton_Text;
  Ref<Text> CarTitleText;
  Ref<Text> CarClassNameText;
  Ref<Garage_UI_Info_Slider> PileSlider;
  Ref<Garage_UI_Info_Slider> OilSlider;
  Ref<Garage_UI_Info_Slider> TireSlider;
  Ref<Garage_UI_Info_Slider> BrakePadSlider;
  Ref<Garage_UI_Info_Slider> BodySlider;
  Ref<Node> NextCarButton;
  Ref<Node> PreviusCarButton;

  // Body repair (garage_scene_repair.cpp).
  Ref<GS_UI_CarInfo> CarInfo;  ///< The condition panel with its service buttons.
  Ref<GarageScene_UI_Accessories> AccessoriesPage;  ///< The decorations page.
  Ref<GarageScene_UI_PhotoMode> MyPhotoMode;
  float DancePartTime = 0.45f;  ///< Seconds of one leg of the chosen part's pulse.
  Template<> RepairEffect;      ///< Sparkles that rise off a part put back.
  Ref<Text> UI_RepairPage_PartName;
  Ref<Text> UI_RepairPage_RepairButtonText;
  Ref<Text> UI_RepairPage_RepairAllButtonText;
  Ref<Garage_UI_RepairButton> RepairBodyPartButton;
  Ref<Garage_UI_RepairButton> RepairAllBodyPartsButton;
  std::vector<Ref<CarPart>> CarParts;  ///< The shown car's dropped parts.
  int currentIndexPart = -1;

  int CurrentCarIndex = 0;
  std::vector<CarsDB::CarClass> Cars;
  std::vector<std::string> CarIDs;
  Ref<CarMovement> CurrentCar;
  Ref<Garage_Env> CurrentGarageEnv;

  State CurrentState() const { return state_; }
  void SetCurrentState(State state);

  void ShowCar(int index);
  void RefreshMainUI();
  void RefreshSelectCarButton();
  void LoadedGarage(Garage_Env& env);

  void OnNextCarClick();
  void OnPreviusCarClick();
  void OnSelectCarClick();
  void OnGoToRepairState();
  void OnBackToCars() { BackToMainState(); }
  void Refresh_Cars_DamagedParts();
  void SetCurrentPart(int index);
  void OnNextCarClick_Parts();
  void OnPreviusCarClick_Parts();
  void OnRepairPartClick();
  void OnRepairAllParts();
  void BackToMainState();
  /// The close-up camera comes round for the car's decorations.
  void OnClickGoAccessoryPage();
  void CloseAccessoryPage();
  void OnClickPhotoMode();

  KOLVAR_FIELDS(UseNewChangeSystem, Optional(Blade), MyCamera, MainCamera, CameraTransform,
                SpeedCAMERA, ParentOfCars, Optional(CarSeat), ParentOfCarsAnimator, MainUI,
                RepairUI, Optional(RepairBodyButton), UI_MainPage_SelectCarButton_Text,
                CarTitleText, CarClassNameText, PileSlider, OilSlider, TireSlider, BrakePadSlider,
                BodySlider, NextCarButton, PreviusCarButton, Optional(CarInfo),
                Optional(AccessoriesPage), Optional(MyPhotoMode), DancePartTime,
                Optional(RepairEffect), Optional(UI_RepairPage_PartName),
                Optional(UI_RepairPage_RepairButtonText),
                Optional(UI_RepairPage_RepairAllButtonText), Optional(RepairBodyPartButton),
                Optional(RepairAllBodyPartsButton))
  KOLVAR_OPERATIONS(OnNextCarClick, OnPreviusCarClick, OnSelectCarClick, OnGoToRepairState,
                    OnBackToCars, OnClickGoAccessoryPage, CloseAccessoryPage, OnClickPhotoMode,
                    OnNextCarClick_Parts, OnPreviusCarClick_Parts, OnRepairPartClick,
                    OnRepairAllParts, BackToMainState)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// After a repair, the list is read again once the sparks have had their moment.
  void OnRepairPartClick_wait();
  void PutBack(CarPart& part);
  void ShowRepairAllPrice();
  void RefreshRepairButton();

  State state_ = State::Cars;
  Ref<CarPart> selected_part_;
  Ref<Node> anchor_;  ///< What the garage camera follows.
  float follow_speed_ = 0;
};

}  // namespace kolvar
