/*
 * Shows one of the player's cars at a time on a turning stand and hands the chosen one to
 * UM_MenuScene, which opens and closes the page as its state changes. The arrow clicks move
 * CurrentCar and rebuild the car through ShowCurrentCar. OnClickPlay passes that same index on,
 * and with it the match begins to load.
 */
#include "arena/um_gm_page.h"

#include "arena/um_menu_scene.h"
#include "car/drive/car_movement.h"
#include "core/storage/player_info.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_GM_Page)

void UM_GM_Page::Active() {
  GetNode()->SetActive(true);
  // The player's current car is taken at the first opening only; later ones, as after a match,
  // keep the car last looked at.
  if (!started_) {
    started_ = true;
    CurrentCar = PlayerInfo::Instance->CurrentCar;
  }
  TitleText->text = UM_MenuScene::Instance->GetCurrentMode().FarsiTitle;
  ShowCurrentCar();
}

void UM_GM_Page::Deactive() { GetNode()->SetActive(false); }

void UM_GM_Page::ShowCurrentCar() {
  // The old car goes before its reference is replaced, or it would be left on the stand beside the
  // new one.
  if (Car) Car->GetNode()->Destroy();
  Log::Info("Arena: showing owned car {}", CurrentCar);
  const PlayerInfo::CarData& owned = PlayerInfo::Instance->Cars.at(CurrentCar);
  const CarsDB::CarClass& record = owned.GetDatabaseClass();
  CarNameText->text = record.FarsiName;
  Car = CarMovement::Create(record, ParentOfCar);
  Node& node = *Car->GetNode();
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(Quat(1, 0, 0, 0));
  Car->InitForMiniGame(owned.UniqueId, record);
  RefreshArrows();
}

void UM_GM_Page::RefreshArrows() {
  const int count = static_cast<int>(PlayerInfo::Instance->Cars.size());
  // With 3 cars, index 0 has only the next arrow, 1 has both and 2 has only the back arrow.
  if (NextButton) NextButton->SetActive(CurrentCar < count - 1);
  if (BackButton) BackButton->SetActive(CurrentCar > 0);
}

void UM_GM_Page::OnFrame() { ParentOfCar->Turn(Vec3(0, RotateSpeed * Time::Delta(), 0)); }

void UM_GM_Page::OnClickNext() {
  // RefreshArrows hides an arrow only where one is set, so the range is kept here too.
  if (CurrentCar >= static_cast<int>(PlayerInfo::Instance->Cars.size()) - 1) return;
  ++CurrentCar;
  ShowCurrentCar();
}

void UM_GM_Page::OnClickBack() {
  if (CurrentCar <= 0) return;
  --CurrentCar;
  ShowCurrentCar();
}

void UM_GM_Page::OnClickPlay() { UM_MenuScene::Instance->SelectCar(CurrentCar); }

void UM_GM_Page::OnBackClick() {
  UM_MenuScene::Instance->SetCurrentState(UM_MenuScene::State::Main);
}

}  // namespace kolvar
