#pragma once

#include <vector>

#include "core/tables/cars_db.h"
#include "engine/base/color.h"
#include "meta/store/store_tab_base.h"

namespace kolvar {

class Animator;
class Button;
class CarMovement;
class Garage_UI_Info_Slider;
class Image;
class StoreTab_CarShop;
class Text;

/// The mechanic who wanders about the showroom, or stands and watches, always facing the camera.
class StoreTab_CarShop_RepairMan : public Component {
 public:
  static constexpr int kRedraws = 11;

  Ref<Node> MyTransform;
  Ref<Node> CameraT;       ///< What he keeps facing.
  Ref<Animator> d;         ///< States "walk" and "idle-istadan".
  float WalkSpeed = 1.4f;  ///< Seconds for each unit of the way.
  std::vector<Ref<Node>> Points;
  std::vector<Ref<Node>> StandPoints;

  /// Places him for this visit.
  void Do();

  KOLVAR_FIELDS(MyTransform, CameraT, d, WalkSpeed, Points, StandPoints)
  KOLVAR_OPERATIONS(Do)

 private:
  void OnFrame() override;
  void FaceCamera();

  Vec3 start_{0};
  Vec3 target_{0};
  float lerpT = 0;
  float lerpD = 0;
  bool isLerp = false;
};

/// Carries the end of the picture strip's move back to the shop.
class StoreTab_CarShop_Slider : public Component {
 public:
  Ref<StoreTab_CarShop> CarShop;

  void EndAnim();

  KOLVAR_FIELDS(CarShop)
  KOLVAR_OPERATIONS(EndAnim)
};

/// The store's showroom: the new cars one at a time on a turning stage, with their stats and a
/// coin or gem price.
class StoreTab_CarShop : public StoreTabBase {
 public:
  static constexpr int kStripSize = 5;
  static constexpr float kCarDelay = 0.1f;
  static constexpr char kDisplayId[] = "CarShop";

  std::vector<CarsDB::CarClass> Cars;
  int CurrentIndex = 0;
  Ref<Node> StageTransform;
  float NormalSpeedRotateStage = 12;  ///< Degrees a second.
  Ref<Node> CarPosTransform;
  Ref<Animator> CarPosAnimator;  ///< Trigger "Shake".
  Ref<CarMovement> CurrentCarBody;
  Ref<Animator> SliderAnimator;  ///< Triggers "Left" and "Right".
  std::vector<Ref<Image>> SliderCars;
  Color UnAlphaColor;
  std::vector<Ref<Node>> Poeples;
  Ref<StoreTab_CarShop_RepairMan> RepairMan;
  Ref<Text> CarNameText;
  Ref<Text> CarClassText;
  Ref<Text> CoinPriceText;
  Ref<Text> GemPriceText;
  Ref<Node> BuyWithCoinObj;
  Ref<Node> BuyWithGemObj;
  Ref<Node> BuyWithGemNoteObj;
  Ref<Text> BuyWithGemNoteText;
  Ref<Button> ChangeCarLeftButton;
  Ref<Button> ChangeCarRightButton;
  Ref<Garage_UI_Info_Slider> SpeedBar;
  Ref<Garage_UI_Info_Slider> AccBar;
  Ref<Garage_UI_Info_Slider> HandlingBar;
  Ref<Garage_UI_Info_Slider> BrakingBar;

  // The ranges of the four bars, from all the cars on offer.
  float ic_minSpeed = 0, ic_maxSpeed = 0, ic_minAcc = 0, ic_maxAcc = 0;
  float ic_minBrake = 0, ic_maxBrake = 0, ic_minHandling = 0, ic_maxHandling = 0;

  void OnLeftClick();
  void OnRightClick();
  void OnEndSliderMove();
  void OnClick_BuyWithCoin();
  void OnClick_BuyWithGem();
  bool CanClickButton() const { return canClickButton; }
  void RefreshUI();

  /// The cars a shop offers, in order of their priority.
  static std::vector<CarsDB::CarClass> CarsOnOffer(const std::vector<CarsDB::CarClass>& table);
  void ComputeRanges();

  KOLVAR_FIELDS(StageTransform, NormalSpeedRotateStage, CarPosTransform, CarPosAnimator,
                SliderAnimator, SliderCars, UnAlphaColor, Poeples, RepairMan, CarNameText,
                CarClassText, CoinPriceText, GemPriceText, BuyWithCoinObj, BuyWithGemObj,
                BuyWithGemNoteObj, BuyWithGemNoteText, ChangeCarLeftButton, ChangeCarRightButton,
                SpeedBar, AccBar, HandlingBar, BrakingBar)
  KOLVAR_OPERATIONS(OnLeftClick, OnRightClick, OnEndSliderMove, OnClick_BuyWithCoin,
                    OnClick_BuyWithGem, RefreshUI)

 private:
  void OnStart() override;
  void OnFrame() override;
  void CreateCurrentCar();
  void RefreshCarInfo();
  void RefreshBar();
  void PresentBoughtCar(CarType type);

  bool canClickButton = false;
};

}  // namespace kolvar
