#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/platform/date_time.h"
#include "engine/scene/component.h"
#include "meta/store/second_hand_cars.h"

namespace kolvar {

class Button;
class Camera;
class CarMovement;
class Canvas;
class Garage_UI_Info_Slider;
class Image;
class Rect;
class SecondHandApp;
class StoreTab_CarShop;
class Text;

/// One advert of the second-hand app's list.
class SecondHandApp_Item : public Component {
 public:
  Ref<SecondHandApp> MyParent;
  int Id = 0;  ///< The offer it shows.
  Ref<Image> BasePanel;
  Color NormalColor;
  Color CheckedColor;  ///< Looked at before.
  Color BuyyedColor;   ///< Sold.
  Ref<Image> AvatarImg;
  Ref<Text> TitleText;
  Ref<Text> DescriptionText;
  Ref<Button> MyButton;
  Ref<Node> MyLock;    ///< The sold mark.
  Ref<Node> MyDayere;  ///< The ring of an advert already opened.

  void Init(int id, SecondHandApp& parent);
  void OnClick();
  void refreshColor();

  KOLVAR_FIELDS(BasePanel, NormalColor, CheckedColor, BuyyedColor, AvatarImg, TitleText,
                DescriptionText, MyButton, MyLock, MyDayere)
  KOLVAR_OPERATIONS(OnClick)
};

/// The classified adverts on the phone in the car shop: today's used cars, each with a page that
/// turns the car on a stand and shows its condition and price.
class SecondHandApp : public Component {
 public:
  enum class State { MainPage, CarPage };
  enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

  Ref<StoreTab_CarShop> CarShop;
  Ref<Node> AppRoot;
  Ref<Node> IntroPage;
  Ref<Node> MainPage;
  Ref<Node> CarPage;
  Ref<Canvas> OtherCanvas;  ///< Off while the app is open.
  Ref<Text> DateText;
  std::vector<Ref<SecondHandApp_Item>> Items;
  Ref<Node> ParentOfCar;   ///< The stand.
  float RotateSpeed = 30;  ///< Degrees a second.
  Ref<Text> CarPrice;
  Ref<Text> CarDiscountPrice;
  Ref<Text> HonorText;
  Ref<Text> HonorIntroText;
  Ref<Text> CarNameText;
  Ref<Image> BuyButtonImage;
  Color CoinBuyColor;
  Color GemBuyColor;
  /// Battery, oil, tyres, brake pads, gas and body.
  std::vector<Ref<Garage_UI_Info_Slider>> Sliders;
  Ref<Camera> StandCamera;  ///< Looks at the stand through `CarWindow`.
  Ref<Rect> CarWindow;

  State CurrentState = State::MainPage;
  int Counter = 0;  ///< Openings since the scene loaded.
  int currentCarIndex = 0;
  bool currentCarIsCoin = true;

  void Active();
  void OnDeactive();
  void BackFromCar();
  void Buy(bool withDiscount);
  void OnAgahiClick(int id);
  void OpenShowCarPage(int id);

  /// Today's date for the page, at once from the device; `callback` gets the server's later.
  std::string GetTime(Callback<std::string> callback);
  /// "1405/10/8   ..." with the weekday's name, ready to draw.
  static std::string DateLine(DateTime time);
  static std::string DayOfWeekName(DayOfWeek day);
  static DayOfWeek DayOfWeekOf(DateTime time);
  /// A share written as a percentage with at most seven significant digits: 0.9 gives "90".
  static std::string Percent(float share);
  /// The honour that counts for the discount, from 0 to 1.
  static float HonorShare();
  const CarsDB::CarClass* Offer(int id) const;

  KOLVAR_FIELDS(CarShop, AppRoot, IntroPage, MainPage, CarPage, Optional(OtherCanvas), DateText,
                Items, ParentOfCar, RotateSpeed, CarPrice, CarDiscountPrice, HonorText,
                HonorIntroText, Optional(CarNameText), BuyButtonImage, CoinBuyColor, GemBuyColor,
                Sliders, StandCamera, CarWindow)
  KOLVAR_OPERATIONS(Active, OnDeactive, BackFromCar, Buy)

 private:
  void OnStart() override;
  void OnFrame() override;
  void ClearStand();
  static bool StandCovered();
  void FitStandCamera();
  void Finish(int id);

  Ref<CarMovement> shownCar;
  std::unique_ptr<SecondHandCars::CarDataBridge> carBridge;
};

}  // namespace kolvar
