/*
 * Runs the garage tab as a small state machine around one displayed car. At start the player's
 * cars are copied into parallel lists; ShowCar builds the model for one index, and SetCurrentState
 * chooses the panels and the anchor that OnFrame then eases the camera toward. Both end in
 * RefreshMainUI, which redraws text, sliders and buttons from the current index and state, so
 * those must be set before it runs.
 */
#include "meta/garage/garage_scene.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "car/model/car_consumables.h"
#include "car/model/car_part.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/garage/display_car.h"
#include "meta/garage/garage_clamp_blade.h"
#include "meta/garage/garage_rigs.h"
#include "meta/garage/garage_ui_accessories.h"
#include "meta/garage/garage_ui_photo_mode.h"
#include "meta/garage/garage_ui_repair_button.h"
#include "meta/garage/gs_ui_car_info.h"
#include "meta/store/store_scene.h"
#include "run/hud/garage_ui_info_slider.h"

namespace kolvar {

KOLVAR_COMPONENT(GarageScene, StoreTabBase)

namespace {

// The camera eases toward its anchor more gently in the overview than in a close-up.
constexpr float kOverviewSpeedShare = 0.5f;
// Divides the turning speed only: at a follow speed of 3 the camera turns at about 2.7, so it
// settles into its angle a little after its place.
constexpr float kRotationSlowdown = 1.1f;

}  // namespace

void GarageScene::OnStart() {
  SceneLoader::LoadAdditive(kRoomScene);
  Cars.clear();
  CarIDs.clear();
  // Both lists are filled in the same pass, so one index means the same car in Cars, in CarIDs and
  // in PlayerInfo's list; RefreshSelectCarButton relies on that when it compares indices.
  for (const PlayerInfo::CarData& car : PlayerInfo::Instance->Cars) {
    CarIDs.push_back(car.UniqueId);
    Cars.push_back(*CarsDB::Instance->GetCar(car.Type));
  }
  ShowCar(PlayerInfo::Instance->CurrentCar);
  SetCurrentState(State::Cars);
  Delay("FirstShow", kFirstShowDelay, [this] { StoreTabBase::OnStart(); });
}

void GarageScene::OnDestroy() {
  if (CurrentGarageEnv) CurrentGarageEnv->Root->Destroy();
}

void GarageScene::LoadedGarage(Garage_Env& env) {
  CurrentGarageEnv = &env;
  ParentOfCars->SetParent(env.CarPos.Get(), Node::Keep::LocalPose);
  ParentOfCars->SetLocalPosition(Vec3(0));
  ParentOfCars->SetLocalRotation(Quat(1, 0, 0, 0));
}

void GarageScene::ShowCar(int index) {
  if (!HasIndex(Cars, index)) return;
  const bool with_blade = Blade && !UseNewChangeSystem;
  if (with_blade && Blade->IsChanging) return;  // The press is lost.

  // Set only after the checks above, so a refused call leaves the index and the car on show in
  // step.
  CurrentCarIndex = index;
  // The blade cuts the old car away itself.
  if (CurrentCar && !with_blade) CurrentCar->GetNode()->Destroy();
  CurrentCar =
      MakeDisplayCar(Cars[index], CarIDs[index], CarSeat ? CarSeat.Get() : ParentOfCars.Get());
  if (with_blade) {
    CurrentCar->BodyClass->SetMaterial(true);
    Blade->Change(*CurrentCar);
  } else {
    ParentOfCarsAnimator->SetTrigger("Show");
    CurrentCar->BodyClass->SetMaterial(false);
    if (Blade) Blade->GetNode()->SetActive(false);
  }
  RefreshMainUI();
}

void GarageScene::SetCurrentState(State state) {
  state_ = state;
  MainUI->SetActive(state == State::Cars);
  RepairUI->SetActive(state == State::BodyRepair);
  if (state == State::BodyAccessory) {
    MyCamera->BaseTramsform->SetLocalEuler(Vec3(-11.255f, 41.987f, 0));
  }
  // Photo mode keeps whichever anchor the camera had.
  if (state == State::Cars) anchor_ = MainCamera->CameraTransform;
  if (state == State::BodyRepair || state == State::BodyAccessory) {
    anchor_ = MyCamera->CameraTransform;
  }
  if (MyPhotoMode) {
    if (state == State::PhotoMode) {
      MyPhotoMode->Active();
    } else {
      MyPhotoMode->Deactive();
    }
  }
  CoinSystem::Instance->SetState(state == State::PhotoMode ? CoinSystem::VisibilityState::IsHidden
                                                           : CoinSystem::VisibilityState::IsShowen);
  RefreshMainUI();
}

// The class name and the store bar are updated in every state; the sliders, arrows and buttons
// after the state check only in Cars and BodyRepair. An index outside the list, as with no cars,
// changes nothing.
void GarageScene::RefreshMainUI() {
  if (!HasIndex(Cars, CurrentCarIndex)) return;
  CarClassNameText->text =
      FillIn(PersianLang::GetText("کلاس *"), EnumName(Cars[CurrentCarIndex].Class));

  StoreScene* store = StoreScene::Instance.Get();
  if (state_ == State::Cars) {
    if (store) store->ShowBar();
  } else {
    if (store) store->HideBar();
  }
  if (state_ != State::Cars && state_ != State::BodyRepair) return;

  if (CurrentCar && CurrentCar->MyConsumables) {
    CarTitleText->text = CurrentCar->GetNode()->Name();
    const CarConsumables& wear = *CurrentCar->MyConsumables;
    // Stored amounts become shares of kFull, so a quarter of kFull shows as 0.25; GetBodyHealth is
    // passed on undivided.
    PileSlider->SetValue(wear.Pile / CarConsumables::kFull);
    OilSlider->SetValue(wear.Oil / CarConsumables::kFull);
    TireSlider->SetValue(wear.Tire / CarConsumables::kFull);
    BrakePadSlider->SetValue(wear.BrakePad / CarConsumables::kFull);
    BodySlider->SetValue(CurrentCar->BodyClass->GetBodyHealth());
  }
  RefreshRepairButton();
  NextCarButton->SetActive(CurrentCarIndex < std::ssize(Cars) - 1);
  PreviusCarButton->SetActive(CurrentCarIndex > 0);
  RefreshSelectCarButton();
}

void GarageScene::RefreshSelectCarButton() {
  const bool chosen = CurrentCarIndex == PlayerInfo::Instance->CurrentCar;
  UI_MainPage_SelectCarButton_Text->text = PersianLang::GetText(chosen ? "انتخاب شده" : "انتخاب");
}

void GarageScene::OnNextCarClick() {
  // std::ssize is signed: with no cars the limit is -1 and the click does nothing, where an
  // unsigned size would wrap round to a huge number.
  if (CurrentCarIndex < std::ssize(Cars) - 1) ShowCar(CurrentCarIndex + 1);
}

void GarageScene::OnPreviusCarClick() {
  if (CurrentCarIndex > 0) ShowCar(CurrentCarIndex - 1);
}

// Browsing changes only CurrentCarIndex; this click is what makes the car on show the player's
// current one.
void GarageScene::OnSelectCarClick() {
  if (CurrentCarIndex == PlayerInfo::Instance->CurrentCar) return;
  PlayerInfo::Instance->SetCurrentCar(CurrentCarIndex);
  RefreshSelectCarButton();
}

void GarageScene::OnClickGoAccessoryPage() {
  MyCamera->Active();
  SetCurrentState(State::BodyAccessory);
  // Comes last because the page aims MyCamera through the given car, after SetCurrentState has set
  // the rig's angles.
  if (AccessoriesPage && CurrentCar) AccessoriesPage->Active(*CurrentCar);
}

void GarageScene::CloseAccessoryPage() {
  if (AccessoriesPage) AccessoriesPage->Deactive();
  MyCamera->Deactive();
  SetCurrentState(State::Cars);
}

void GarageScene::OnClickPhotoMode() {
  SetCurrentState(State::PhotoMode);
  RefreshMainUI();
}

void GarageScene::OnFrame() {
  // Photo mode matches neither line and keeps the last speed, as it keeps the last anchor.
  if (state_ == State::Cars) follow_speed_ = SpeedCAMERA * kOverviewSpeedShare;
  if (state_ == State::BodyRepair || state_ == State::BodyAccessory) follow_speed_ = SpeedCAMERA;

  const Node* anchor = anchor_.Get();
  if (!anchor) return;
  const float dt = Time::Delta();
  const Vec3 at = CameraTransform->Position();
  // Moves a share of the remaining distance: in the overview, with SpeedCAMERA at 3 and a frame of
  // 0.02 s, that is 0.02 * 1.5 = 3%. The clamp to 1 makes a very long frame land on the anchor
  // instead of overshooting it.
  CameraTransform->SetPosition(at + (anchor->Position() - at) *
                                        std::clamp(dt * follow_speed_, 0.0f, 1.0f));
  CameraTransform->SetRotation(
      Slerp(CameraTransform->Rotation(), anchor->Rotation(),
            std::clamp(dt * follow_speed_ / kRotationSlowdown, 0.0f, 1.0f)));
}

}  // namespace kolvar
