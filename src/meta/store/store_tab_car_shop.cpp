/*
 * Runs the showroom tab: it lists the cars on offer, shows one on a turning stage, scales its
 * stats against the others and sells it for coins or gems. Paging moves CurrentIndex and locks the
 * arrows; the strip's animation then calls back through the slider component, which redraws the
 * strip and unlocks them. The texts change at once, while the car body follows after a short
 * delay. Both ways of buying meet in PresentBoughtCar, which hides the canvases, plays the
 * showcase if there is one and loads the garage tab. The repair man is placed once at the start
 * and then moves by himself.
 */
#include "meta/store/store_tab_car_shop.h"

#include "car/drive/car_movement.h"
#include "core/online/event_collector.h"
#include "core/ports.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/garage/display_car.h"
#include "meta/rewards/buy_car_showcase.h"
#include "meta/store/store_scene.h"
#include "run/hud/garage_ui_info_slider.h"

namespace kolvar {

KOLVAR_COMPONENT(StoreTab_CarShop_RepairMan)
KOLVAR_COMPONENT(StoreTab_CarShop_Slider)
KOLVAR_COMPONENT(StoreTab_CarShop, StoreTabBase)

namespace {

// About one bystander in eight turns up: a random share under another drawn up to this.
constexpr float kBystanderOdds = 0.25f;
// The part of itself by which ComputeRanges moves a bound outwards on each pass.
constexpr float kWiden = 0.1f;
// The handling bar sits a little above its share, so the slowest car still shows some.
constexpr float kHandlingLift = 0.1f;

// Places value between the bounds, 0 at min and 1 at max. It also works with min above max, which
// the handling bar relies on, and equal bounds give 0 instead of a division by zero.
float Share(float value, float min, float max) {
  const float span = max - min;
  return span != 0 ? (value - min) / span : 0;
}

}  // namespace

void StoreTab_CarShop_RepairMan::Do() {
  // An even draw between walking and standing; with no Points he stands whatever the draw.
  if (Random::Range(0, 2) == 0 && !Points.empty()) {
    const int count = static_cast<int>(Points.size());
    const int a = Random::Range(0, count);
    int b = Random::Range(0, count);
    // Redraws a target equal to the start, but gives up after kRedraws tries, so a list with a
    // single point cannot loop for ever. Start and target are then the same, and OnFrame ends the
    // walk on its first pass.
    for (int tries = 0; b == a && tries < kRedraws; ++tries) b = Random::Range(0, count);
    MyTransform->SetPosition(Points[a]->Position());
    start_ = MyTransform->Position();
    target_ = Points[b]->Position();
    lerpT = 0;
    // A duration in seconds, not a distance: 5 units at a WalkSpeed of 1.4 take 7 seconds, so a
    // larger WalkSpeed makes him slower.
    lerpD = glm::length(target_ - start_) * WalkSpeed;
    MyTransform->SetLocalScale(Vec3(target_.z > start_.z ? -1.0f : 1.0f, 1, 1));
    d->Play("walk");
    isLerp = true;
  } else if (!StandPoints.empty()) {
    MyTransform->SetPosition(
        StandPoints[Random::Range(0, static_cast<int>(StandPoints.size()))]->Position());
    d->Play("idle-istadan");
  }
  FaceCamera();
}

void StoreTab_CarShop_RepairMan::FaceCamera() {
  Vec3 toward = CameraT->Position() - MyTransform->Position();
  // Dropping the height keeps him upright when the camera is above or below him. The length test
  // then avoids normalizing a zero vector when the camera is straight overhead.
  toward.y = 0;
  if (glm::length(toward) > 0) MyTransform->SetRotation(FacingAlong(Normalized(toward)));
}

void StoreTab_CarShop_RepairMan::OnFrame() {
  if (!isLerp) return;
  lerpT += Time::Delta();
  // A walk of no length counts as finished, which avoids dividing by zero.
  const float f = lerpD > 0 ? lerpT / lerpD : 1;
  if (f >= 1) {
    MyTransform->SetPosition(target_);
    d->Play("idle-istadan");
    isLerp = false;
  } else {
    MyTransform->SetPosition(start_ + (target_ - start_) * std::clamp(f, 0.0f, 1.0f));
  }
  FaceCamera();
}

// The arrows stay locked after a page until this call reaches the shop.
void StoreTab_CarShop_Slider::EndAnim() {
  if (CarShop) CarShop->OnEndSliderMove();
}

std::vector<CarsDB::CarClass> StoreTab_CarShop::CarsOnOffer(
    const std::vector<CarsDB::CarClass>& table) {
  std::vector<CarsDB::CarClass> cars;
  std::ranges::copy_if(table, std::back_inserter(cars),
                       [](const CarsDB::CarClass& car) { return !car.NotAvailbleInStore; });
  // Stable, so cars of equal priority keep their order from the table.
  std::ranges::stable_sort(cars, {}, &CarsDB::CarClass::Priority);
  return cars;
}

// Takes the bounds from the first car, then stretches and widens them car by car. With speeds 100
// and 200, the first pass gives 90 to 110 and the second 81 to 220, so the car of 100 fills (100 -
// 81) / (220 - 81), about 0.14 of its bar. The order of Cars therefore affects the result. An
// empty list leaves the bounds as they were.
void StoreTab_CarShop::ComputeRanges() {
  if (Cars.empty()) return;
  const CarsDB::CarClass& first = Cars.front();
  ic_minSpeed = ic_maxSpeed = first.MaxSpeed;
  ic_minAcc = ic_maxAcc = first.SpeedUpRatio;
  ic_minBrake = ic_maxBrake = first.BrakingRatio;
  ic_minHandling = ic_maxHandling = first.ChangeLineEachMeterTime;
  // The ranges widen after every car, so they grow with the length of the list; the bars are
  // tuned to that.
  for (const CarsDB::CarClass& car : Cars) {
    ic_maxSpeed = std::max(ic_maxSpeed, car.MaxSpeed);
    ic_minSpeed = std::min(ic_minSpeed, car.MaxSpeed);
    ic_maxAcc = std::max(ic_maxAcc, car.SpeedUpRatio);
    ic_minAcc = std::min(ic_minAcc, car.SpeedUpRatio);
    ic_maxBrake = std::max(ic_maxBrake, car.BrakingRatio);
    ic_minBrake = std::min(ic_minBrake, car.BrakingRatio);
    // A quicker lane change handles better.
    ic_maxHandling = std::min(ic_maxHandling, car.ChangeLineEachMeterTime);
    ic_minHandling = std::max(ic_minHandling, car.ChangeLineEachMeterTime);
    // Handling is left out of the widening: its bounds stay the slowest and quickest times on
    // offer.
    for (float* max : {&ic_maxSpeed, &ic_maxAcc, &ic_maxBrake}) *max = *max + kWiden * *max;
    for (float* min : {&ic_minSpeed, &ic_minAcc, &ic_minBrake}) *min = *min - kWiden * *min;
  }
}

void StoreTab_CarShop::OnStart() {
  for (const Ref<Node>& person : Poeples) {
    if (person) person->SetActive(Random::Range(0.0f, 1.0f) < Random::Range(0.0f, kBystanderOdds));
  }
  if (RepairMan) RepairMan->Do();
  Cars = CarsOnOffer(CarsDB::Instance->Cars);
  const int next_priority = PlayerInfo::Instance->CurrentTopCarPriority + 1;
  const auto next = std::ranges::find(Cars, next_priority, &CarsDB::CarClass::Priority);
  // Opens on the car that follows the player's top one: with a top priority of 3 it looks for 4.
  // If no car has that priority, the first is shown.
  CurrentIndex = next == Cars.end() ? 0 : static_cast<int>(next - Cars.begin());
  // Must come before CreateCurrentCar, whose RefreshCarInfo divides the stats by these ranges.
  ComputeRanges();
  CreateCurrentCar();
  RefreshUI();
  StoreTabBase::OnStart();
  canClickButton = true;
}

void StoreTab_CarShop::OnFrame() {
  // Scaled by the frame time, so the speed does not depend on the frame rate: 12 degrees a second
  // is a full turn in 30 seconds.
  StageTransform->SetLocalRotation(StageTransform->LocalRotation() *
                                   AroundAxis(kUp, NormalSpeedRotateStage * Time::Delta()));
}

void StoreTab_CarShop::CreateCurrentCar() {
  RefreshCarInfo();
  CarPosAnimator->SetTrigger("Shake");
  // CurrentIndex is read when the delay ends, not captured, so the body built matches the car that
  // is current by then.
  Delay("_CreateCurrentCar_Do", kCarDelay, [this] {
    if (!HasIndex(Cars, CurrentIndex)) return;
    if (CurrentCarBody) CurrentCarBody->GetNode()->Destroy();
    CurrentCarBody = MakeDisplayCar(Cars[CurrentIndex], kDisplayId, CarPosTransform.Get());
    CurrentCarBody->GetNode()->SetLocalScale(Vec3(1));
  });
}

void StoreTab_CarShop::RefreshCarInfo() {
  if (!HasIndex(Cars, CurrentIndex)) return;
  const CarsDB::CarClass& car = Cars[CurrentIndex];
  CarNameText->text = car.FarsiName;
  CarClassText->text = FillIn(PersianLang::GetText("کلاس *"), EnumName(car.Class));
  SpeedBar->SetValue(Share(car.MaxSpeed, ic_minSpeed, ic_maxSpeed));
  AccBar->SetValue(Share(car.SpeedUpRatio, ic_minAcc, ic_maxAcc));
  // The bounds run backwards here: with times from 0.5 down to 0.3, a car at 0.5 has a share of 0
  // and one at 0.4 a share of 0.5, before the lift.
  HandlingBar->SetValue(Share(car.ChangeLineEachMeterTime, ic_minHandling, ic_maxHandling) +
                        kHandlingLift);
  BrakingBar->SetValue(Share(car.BrakingRatio, ic_minBrake, ic_maxBrake));

  // Hidden first because the coin branch below does not touch the note, which could otherwise stay
  // on from the previous car.
  BuyWithGemNoteObj->SetActive(false);
  const int top = PlayerInfo::Instance->CurrentTopCarPriority;
  const bool gem_only = car.BuyWithGem;
  // With a top priority of 3, car 4 sells for coins, while car 5 is ahead of its turn and sells
  // for gems until the player catches up.
  const bool ahead_of_turn = car.Priority > top + 1;
  if (gem_only || ahead_of_turn) {
    BuyWithGemObj->SetActive(true);
    GemPriceText->text = MathHelper::GetStringWithComma(car.GemPrice);
    // A car ahead of its turn must not keep the coin box of the car paged from.
    BuyWithCoinObj->SetActive(false);
    BuyWithGemNoteObj->SetActive(true);
    BuyWithGemNoteText->text =
        gem_only
            ? PersianLang::GetText("این ماشین فقط با الماس قابل خرید است.")
            : PersianLang::GetText("اگه همهٔ ماشین‌های قبلی رو بخری") +
                  "\n" +
                  FillIn(PersianLang::GetText("خرید این ماشین با * سکه برات باز میشه"),
                         car.CoinPrice);
  } else {
    BuyWithCoinObj->SetActive(true);
    CoinPriceText->text = MathHelper::GetStringWithComma(car.CoinPrice);
    BuyWithGemObj->SetActive(false);
  }
}

void StoreTab_CarShop::RefreshBar() {
  constexpr Color kWhite{1, 1, 1, 1};
  const int count = static_cast<int>(Cars.size());
  for (int slot = 0; slot < std::ssize(SliderCars) && slot < kStripSize; ++slot) {
    Image* picture = SliderCars[slot].Get();
    if (!picture) continue;
    // The middle slot holds the current car. At CurrentIndex 0 the five slots map to -2, -1, 0, 1
    // and 2, so the first two are off the list and get UnAlphaColor.
    const int index = CurrentIndex + slot - kStripSize / 2;
    if (index >= 0 && index < count) {
      picture->sprite = Cars[index].Avatar;
      picture->color = kWhite;
    } else {
      picture->color = UnAlphaColor;  // It keeps its old picture.
    }
  }
}

void StoreTab_CarShop::RefreshUI() {
  RefreshBar();
  RefreshCarInfo();
  ChangeCarLeftButton->interactable = CurrentIndex > 0;
  ChangeCarRightButton->interactable = CurrentIndex < std::ssize(Cars) - 1;
}

void StoreTab_CarShop::OnLeftClick() {
  if (!canClickButton || CurrentIndex <= 0) return;
  // Locked until OnEndSliderMove, so a second tap cannot move the index while the strip is still
  // sliding.
  canClickButton = false;
  --CurrentIndex;
  CreateCurrentCar();
  SliderAnimator->SetTrigger("Left");
}

void StoreTab_CarShop::OnRightClick() {
  if (!canClickButton || CurrentIndex >= std::ssize(Cars) - 1) return;
  canClickButton = false;
  ++CurrentIndex;
  CreateCurrentCar();
  SliderAnimator->SetTrigger("Right");
}

void StoreTab_CarShop::OnEndSliderMove() {
  // The strip's pictures are redrawn around the new index here, once the slide is over, and not
  // when the arrow is pressed.
  RefreshUI();
  canClickButton = true;
}

void StoreTab_CarShop::PresentBoughtCar(CarType type) {
  StoreScene* store = StoreScene::Instance.Get();
  MyCanvas->SetEnabled(false);
  if (store) {
    store->MyCanvas->SetEnabled(false);
    store->LoadingAnimator->SetBool("On", true);
  }
  // Captures nothing and looks the store up again, so it needs neither this tab nor the store to
  // be alive when the showcase ends.
  const auto end = [] {
    StoreScene* store = StoreScene::Instance.Get();
    if (!store) return;
    store->MyCanvas->SetEnabled(true);
    store->LoadTab(StoreScene::Tab::Garage);
  };
  if (BuyCarShowcase* showcase = BuyCarShowcase::Instance.Get()) {
    // The tab's canvas goes with the tab when the garage replaces it.
    showcase->ShowCar(type, end);
  } else {
    end();
  }
}

void StoreTab_CarShop::OnClick_BuyWithCoin() {
  if (!HasIndex(Cars, CurrentIndex)) return;
  const CarsDB::CarClass& car = Cars[CurrentIndex];
  // A box that is hidden cannot sell, whatever reaches this.
  if (!BuyWithCoinObj->IsActiveInWorld()) return;
  CoinSystem& wallet = *CoinSystem::Instance;
  // Too few coins opens the coin shop, if one is attached, and buys nothing.
  if (wallet.Coin < car.CoinPrice) {
    if (CurrencyShopPort* shop = CurrencyShopPort::Attached.Get()) {
      shop->ShowTab(CurrencyShopTab::Coin);
    }
    return;
  }
  const CarType type = car.Type;
  const int price = car.CoinPrice;
  wallet.UseCoin(price, false, nullptr);
  EventCollector::UseCurrency(CurrencyType::Coin, EventCollector::ResourceItem::Car, price,
                              EnumName(type));
  PlayerInfo::Instance->BuyCar(type);
  if (QuestManager* quests = QuestManager::Instance.Get()) quests->BoughtSomethingFromStore();
  PresentBoughtCar(type);
}

void StoreTab_CarShop::OnClick_BuyWithGem() {
  if (!HasIndex(Cars, CurrentIndex)) return;
  const CarType type = Cars[CurrentIndex].Type;
  const int price = Cars[CurrentIndex].GemPrice;
  // Type and price are captured by value, so paging before the answer arrives does not change
  // which car is granted.
  CoinSystem::Instance->UseGem(price, true, [this, type, price](bool paid) {
    if (!paid) return;
    PlayerInfo::Instance->BuyCar(type);
    EventCollector::UseCurrency(CurrencyType::Gem, EventCollector::ResourceItem::Car, price,
                                EnumName(type));
    PresentBoughtCar(type);
  });
}

}  // namespace kolvar
