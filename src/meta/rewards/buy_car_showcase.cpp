/*
 * Shows a car or a loot box in a scene of its own, loaded on top of the running one.
 * BuyCarShowcase holds the request and loads the scene; BuyCarShowcase_Scene reads it from there
 * when it starts, and SceneEnded removes the scene and runs the caller's callback. A loot box
 * moves through holding the chest, opening it, and then one card after another: the card allows a
 * tap, the tap runs Grant, and GoNextCart shows the next card or closes. Gifts are therefore paid
 * one by one as their cards are tapped, not when the chest opens.
 */
#include "meta/rewards/buy_car_showcase.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/boot/main_music.h"
#include "core/boot/necessary_info.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "core/tables/cars_db.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/loot_box_visual.h"

namespace kolvar {

KOLVAR_COMPONENT(BuyCarShowcase)
KOLVAR_COMPONENT(BuyCarShowcase_Scene)

namespace {

using GiftType = LootBoxManager::GiftType;

constexpr float kCameraNextDelay = 1;
constexpr float kFirstCardDelay = 1.2f;
constexpr float kEndDelay = 0.5f;
// Item 0 is the bare car, and the last five are kept for other rewards.
constexpr int kUnwinnableAtEnd = 5;

// Null for kinds without a table, such as coins and gems; StartLootBox then keeps the number that
// the box gave.
const std::vector<CarsDB::CarAccessoryData>* TableOf(GiftType type) {
  const CarsDB& cars = *CarsDB::Instance;
  switch (type) {
    case GiftType::Hood:
      return &cars.Hoods;
    case GiftType::Spoiler:
      return &cars.Spoilers;
    case GiftType::Sticker:
      return &cars.Stickers;
    default:
      return nullptr;
  }
}

// The owned items of a kind, saved as "1,4,-0,2," for hoods and spoilers (items, then colours)
// and "1,4," for stickers.
const char* OwnedKey(GiftType type) {
  switch (type) {
    case GiftType::Hood:
      return "_A_BuyedHoods";
    case GiftType::Spoiler:
      return "_A_BuyedSpoilers";
    case GiftType::Sticker:
      return "_A_BuyedStickers";
    default:
      return nullptr;
  }
}

}  // namespace

// --- The persistent end
// ----------------------------------------------------------------------------

void BuyCarShowcase::ShowCar(std::string id, CarType type, Callback<> end) {
  // A request made while one is open is dropped, and its callback is never run.
  if (IsOpen()) return;
  CurrentType = type;
  CustomID = std::move(id);
  Open(State::Car, std::move(end));
}

void BuyCarShowcase::ShowLootBox(const LootBoxManager::LootBox& loot, Callback<> end) {
  if (IsOpen()) return;
  currentLootBox = loot;
  Open(State::LootBox, std::move(end));
}

void BuyCarShowcase::Open(State state, Callback<> end) {
  // The request must be complete before the load, as the scene reads CurrentState and the car or
  // box in its OnStart.
  CurrentState = state;
  end_ = std::move(end);
  opening_ = true;
  SceneLoader::LoadAdditive(EnvScene);
}

void BuyCarShowcase::SceneStarted(BuyCarShowcase_Scene& scene) {
  CurrentScene = &scene;
  opening_ = false;
}

void BuyCarShowcase::SceneEnded() {
  if (CurrentScene) CurrentScene->GetNode()->Root()->Destroy();
  CurrentScene = nullptr;
  opening_ = false;
  CallOnce(end_);
}

// --- The scene ---------------------------------------------------------------------------------

void BuyCarShowcase_Scene::OnStart() {
  BuyCarShowcase* showcase = BuyCarShowcase::Instance.Get();
  if (!showcase) return;
  showcase->SceneStarted(*this);

  if (showcase->CurrentState == BuyCarShowcase::State::Car) {
    StartCar(*showcase);
  } else {
    StartLootBox(*showcase);
  }

  // One index colours both cameras, the ground and the name plate, so Colors2 needs an entry for
  // each in Colors.
  const int look = Random::Index(Colors);
  MyCamera->background = Colors.at(look);
  LootCamera->background = Colors.at(look);
  MyGround->color = Colors.at(look);
  CarNameBackgroundImage->color = Colors2.at(look);
}

void BuyCarShowcase_Scene::StartCar(BuyCarShowcase& showcase) {
  CarCamera->GetNode()->SetActive(true);
  CarCanvas->SetActive(true);
  LootBase->SetActive(false);
  const CarsDB::CarClass* record = CarsDB::Instance->GetCar(showcase.CurrentType);
  if (!record) return;
  CarMovement* car = CarMovement::Create(*record, ParentOfCar.Get());
  car->SetSettings(*record, showcase.CustomID);
  if (car->BodyClass) car->BodyClass->Init(showcase.CustomID);
  car->GetNode()->SetLocalPosition(Vec3(0));
  car->GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
  CarNameText->text = record->FarsiName;
}

void BuyCarShowcase_Scene::StartLootBox(BuyCarShowcase& showcase) {
  is_loot_ = true;
  CarAnimator->SetEnabled(false);
  CarCamera->GetNode()->SetActive(false);
  CarCanvas->SetActive(false);
  LootBase->SetActive(true);

  LootBoxManager::LootBox& box = showcase.currentLootBox;
  chest_ = box.Prefab.Instantiate(ChestParent.Get());
  chest_->GetNode()->SetLocalPosition(Vec3(0));
  chest_->GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
  chest_->GetNode()->SetLocalScale(1);

  Loot_HoldYourFingerTextObj->SetActive(false);
  ShowCount("");
  chest_time_ = 0;
  waiting_for_hold_ = true;
  opened_ = false;
  current_gift_ = 0;

  gifts_ = box.GetGifts().value_or(std::vector<LootBoxManager::LootBox::Gift>{});
  for (auto& gift : gifts_) {
    if (const auto* table = TableOf(gift.Type)) {
      // Rolled once and stored, so the card and Grant speak of the same item. A table of 20 gives
      // the bounds 1 and 15; it needs at least 7 entries for the upper bound to exceed the lower.
      gift.GiftNumber = Random::Range(1, static_cast<int>(table->size()) - kUnwinnableAtEnd);
    }
  }
}

void BuyCarShowcase_Scene::EndAnimation() { SmokeParticle->SetActive(false); }

void BuyCarShowcase_Scene::PlayCarNameSfx() { StartCarSfx->Play(); }

void BuyCarShowcase_Scene::OnClickClaim() {
  MainMusic::Instance->Click();
  if (BuyCarShowcase::Instance) BuyCarShowcase::Instance->SceneEnded();
}

// Two phases: HoldStep runs until the chest opens, and after that a release counts only while a
// card has set ready_for_tap_.
void BuyCarShowcase_Scene::OnFrame() {
  if (!is_loot_) return;
  if (waiting_for_hold_) HoldStep();
  if (!ready_for_tap_) return;

  if (HoldFingerSfx->IsPlaying()) HoldFingerSfx->Stop();
  if (Input::Get().PointerReleased()) {
    // Cleared before Grant, so one card pays once however often the screen is tapped; the next
    // card sets it again.
    ready_for_tap_ = false;
    Grant();
  }
}

// The hold must be unbroken: letting go puts chest_time_ back to 0. loot_open clears
// waiting_for_hold_, so the rest of this method runs one last time in that frame.
void BuyCarShowcase_Scene::HoldStep() {
  if (Input::Get().PointerHeld()) {
    if (!HoldFingerSfx->IsPlaying()) HoldFingerSfx->Play();
    chest_time_ += Time::Delta();
    chest_->PlayOpening(true);
    Loot_HoldYourFingerTextObj->SetActive(false);
    if (chest_time_ >= ChestCurrentTimeMax) loot_open();
  } else {
    HoldFingerSfx->Stop();
    chest_time_ = 0;
    chest_->PlayOpening(false);
    Loot_HoldYourFingerTextObj->SetActive(true);
  }
  // The last frame may overshoot, hence the clamp. Half of the needed time gives f 0.5, half
  // volume and a pitch of about 1.05; a full hold ends near 1.3.
  const float f = std::clamp(chest_time_ / ChestCurrentTimeMax, 0.0f, 1.0f);
  HoldFingerSfx->volume = f;
  HoldFingerSfx->pitch = 0.8f + 0.49999994f * f;
  if (chest_) chest_->SetSize(f);
}

void BuyCarShowcase_Scene::loot_open() {
  HoldFingerSfx->Stop();
  ChestOpenSFX->Play();
  PoofSFX->Play();
  Loot_HoldYourFingerTextObj->SetActive(false);
  waiting_for_hold_ = false;
  opened_ = true;
  chest_->Open();
  LootBoxCameraShakeAnimator->SetTrigger("Shake");
  Delay("StartOpeningCarts", kCameraNextDelay,
        [this] { LootBoxCameraHolderAnimator->SetTrigger("Next"); });
  Delay("ShowCurrentLootBox", kFirstCardDelay, [this] { ShowCurrentLootBox(); });
}

void BuyCarShowcase_Scene::ShowCurrentLootBox() {
  if (current_cart_) {
    current_cart_->Out();
    current_cart_ = nullptr;
  }
  if (current_gift_ >= std::ssize(gifts_)) return;

  // Searches from the back for a card whose node is inactive; one still active, such as a card on
  // its way out, is passed over.
  for (auto it = Carts.rbegin(); it != Carts.rend(); ++it) {
    if ((*it)->GetNode()->IsActive()) continue;
    chest_->DropParticleObj->SetActive(false);
    chest_->DropParticleObj->SetActive(true);
    current_cart_ = *it;
    current_cart_->Init(gifts_[current_gift_], [this] { ready_for_tap_ = true; });
    break;
  }
  ShowCount(std::to_string(current_gift_ + 1) + "/" + std::to_string(gifts_.size()));
}

// Each way through ends in one GoNextCart: at once for coins and gems, after the choice of a car
// for an accessory that some car lacks, and after the message when none does.
void BuyCarShowcase_Scene::Grant() {
  const auto& gift = gifts_.at(current_gift_);
  switch (gift.Type) {
    case GiftType::Coin:
      CoinSystem::Instance->AddCoin(gift.GiftNumber);
      return GoNextCart();
    case GiftType::Gem:
      CoinSystem::Instance->AddGem(gift.GiftNumber);
      return GoNextCart();
    default:
      break;
  }

  const std::vector<int> cars = GetCarsFor(gift.Type, gift.GiftNumber);
  if (!cars.empty()) {
    // Copied, because the callback may run after this method and its reference are gone.
    const GiftType type = gift.Type;
    const int number = gift.GiftNumber;
    LootboxCarPage->Active(cars, Guard(this, [this, type, number](int car) {
                             AddItemToCar(type, car, number, 0);
                             GoNextCart();
                           }));
    return;
  }
  const int coins = NecessaryInfo::Instance->DuplicateAccessoryCoin;
  MessageBox::Instance->ShowMessage(
      PersianLang::GetText("شما این آیتم را دارید و ماشین خالی برای نصب پیدا نشد."),
      FillIn(PersianLang::GetText("* سکه جایگزین به شما داده می‌شود."),
             coins),
      Guard(this, [this, coins] {
        CoinSystem::Instance->AddCoin(coins);
        GoNextCart();
      }));
}

void BuyCarShowcase_Scene::ShowCount(const std::string& text) {
  LootBoxCartNumberText->text = text;
  if (LootBoxCartNumberObj) LootBoxCartNumberObj->SetActive(!text.empty());
}

void BuyCarShowcase_Scene::GoNextCart() {
  ++current_gift_;
  // ShowCurrentLootBox sends the old card out itself; after the last gift that has to be done
  // here.
  if (current_gift_ < std::ssize(gifts_)) return ShowCurrentLootBox();

  ShowCount("");
  if (current_cart_) {
    current_cart_->Out();
    current_cart_ = nullptr;
  }
  Delay("OnClickClaim", kEndDelay, [this] { OnClickClaim(); });
}

// Returns indexes into PlayerInfo's Cars, as AddItemToCar takes them, of the cars that lack the
// item. An empty result makes Grant pay coins instead.
std::vector<int> BuyCarShowcase_Scene::GetCarsFor(GiftType type, int number) {
  const char* key = OwnedKey(type);
  if (!key) return {};
  std::vector<int> cars;
  const auto& owned = PlayerInfo::Instance->Cars;
  for (int i = 0; i < std::ssize(owned); ++i) {
    std::string list = UserData::GetString(owned[i].UniqueId + key);
    // From "1,4,-0,2," only "1,4," is searched: 4 is owned, while 2 is a colour and does not
    // count.
    if (type != GiftType::Sticker) list = list.substr(0, list.find('-'));
    bool has = false;
    for (const std::string& piece : Split(list, ',')) {
      if (!piece.empty() && ParseInt(piece) == number) has = true;
    }
    if (!has) cars.push_back(i);
  }
  return cars;
}

void BuyCarShowcase_Scene::AddItemToCar(GiftType type, int car_index, int number, int color_index) {
  const std::string& id = PlayerInfo::Instance->Cars.at(car_index).UniqueId;
  const std::string item = std::to_string(number);
  // Adds the item before the dash and makes it the chosen one at once. Item 7 turns "1,4,-0,2,"
  // into "1,4,7,-0,2,", and a car with no items yet gets "7,-".
  auto fit_with_colours = [&](const char* owned_key, const std::string& chosen_key) {
    const std::string owned = UserData::GetString(id + owned_key);
    const auto dash = owned.find('-');
    const std::string items = owned.substr(0, dash);
    const std::string colours = dash == std::string::npos ? "" : owned.substr(dash + 1);
    UserData::SetString(id + owned_key, items + item + ",-" + colours);
    UserData::SetInt(id + chosen_key, number);
    UserData::SetInt(id + chosen_key + "_Color", color_index);
  };
  switch (type) {
    case GiftType::Hood:
      return fit_with_colours("_A_BuyedHoods", "_A_Hood");
    case GiftType::Spoiler:
      return fit_with_colours("_A_BuyedSpoilers", "_A_Spoiler");
    case GiftType::Sticker:
      // Stickers have no colours, so the list has no dash and no colour is stored.
      UserData::SetString(id + "_A_BuyedStickers",
                          UserData::GetString(id + "_A_BuyedStickers") + item + ",");
      UserData::SetInt(id + "_A_Sticker", number);
      return;
    default:
      return;
  }
}

}  // namespace kolvar
