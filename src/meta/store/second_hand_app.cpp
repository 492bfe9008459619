/*
 * Runs the phone app in which the player browses the day's used cars and buys one. `Active` fills
 * one item per offer, and a tapped item goes through `OnAgahiClick` to `OpenShowCarPage`, which
 * puts the car on the stand and settles the currency. `Buy` charges that currency, and `Finish`
 * hands the car over once the wallet reports success. The offers stay in the market component and
 * are looked up by index at each step, so `currentCarIndex`, `currentCarIsCoin` and `CurrentState`
 * are what link one step to the next. `OnFrame` keeps the stand's camera and rotation in step with
 * these pages.
 */
#include "meta/store/second_hand_app.h"

#include <cstdio>

#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/online/server_system.h"
#include "core/online/server_time.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"
#include "engine/platform/persian_date.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "meta/garage/display_car.h"
#include "meta/rewards/buy_car_showcase.h"
#include "meta/store/currency_shop.h"
#include "meta/store/store_scene.h"
#include "meta/store/store_tab_car_shop.h"
#include "run/hud/garage_ui_info_slider.h"

namespace kolvar {

KOLVAR_COMPONENT(SecondHandApp_Item)
KOLVAR_COMPONENT(SecondHandApp)

namespace {

// Null when there is no manager yet, or when its field holds nothing of this type; callers treat
// that as a market without offers.
SecondHandCars* Market() {
  MainManager* manager = MainManager::Instance.Get();
  return manager ? dynamic_cast<SecondHandCars*>(manager->SecondHandCarsClass.Get()) : nullptr;
}

const NewspaperDescription* Feed() {
  MainManager* manager = MainManager::Instance.Get();
  return manager ? dynamic_cast<NewspaperDescription*>(manager->MyNewsPaperFeed.Get()) : nullptr;
}

const NecessaryInfo& Tuning() { return *NecessaryInfo::Instance; }

// The tuning value is the share that remains to be paid, not the part taken off: 0.9 turns a price
// of 1000 into 900. The car page and `Buy` both use this function, so the price shown and the
// price charged round alike.
int Discounted(int price) {
  return RoundToInt(Tuning().HonorToBuyWithDiscount * static_cast<float>(price));
}

}  // namespace

// The pointer leads into the market's `Cars` vector, which `LoadSecondHandCars` clears and
// refills, so it must not be kept past the current call. Callers hold the index and ask again. An
// index out of range and an offer without a name both give null.
const CarsDB::CarClass* SecondHandApp::Offer(int id) const {
  const SecondHandCars* market = Market();
  if (!market || !HasIndex(market->Cars, id) || market->Cars[id].Name.empty()) return nullptr;
  return &market->Cars[id];
}

// Can run again on the same item: `Active` calls it at each opening, and each time it draws a new
// title and description. An item with no offer behind its index is hidden and keeps its old
// contents.
void SecondHandApp_Item::Init(int id, SecondHandApp& parent) {
  MyParent = &parent;
  Id = id;
  const CarsDB::CarClass* offer = parent.Offer(id);
  GetNode()->SetActive(offer != nullptr);
  if (!offer) return;
  const std::vector<NecessaryInfo::AgahiTitlesClass>& titles = Tuning().AgahiDetailsClass;
  // The title is a random pattern with the car's name filled in; without patterns the bare name
  // serves.
  TitleText->text =
      titles.empty() ? offer->FarsiName
                     : FillIn(PersianLang::GetText(Random::Pick(titles).Title), offer->FarsiName);
  const NewspaperDescription* feed = Feed();
  DescriptionText->text = feed && !feed->descs.empty() ? feed->GetDescription() : std::string();
  // The listing's own photo where the car has one.
  AvatarImg->sprite = offer->SecondHandSprite ? offer->SecondHandSprite : offer->Avatar;
  const bool sold = offer->SecondHandCarSold();
  MyButton->interactable = !sold;
  MyLock->SetActive(sold);
  MyDayere->SetActive(offer->SecondHandCarVisit());
  // Must come after the lock and the ring are set, since the colour is read from those two nodes.
  refreshColor();
}

// The offer is fetched afresh, so one sold since `Init` is refused even if the button still
// reacts. The visit is recorded both on the ring, for the colour now, and on the offer, for the
// next `Init`.
void SecondHandApp_Item::OnClick() {
  SecondHandApp* parent = MyParent.Get();
  const CarsDB::CarClass* offer = parent ? parent->Offer(Id) : nullptr;
  if (!offer || offer->SecondHandCarSold()) return;
  MyDayere->SetActive(true);
  offer->SetSecondHandCarVisit(true);
  parent->OnAgahiClick(Id);
  refreshColor();
}

// Sold wins over visited: an advert with both marks gets `BuyyedColor`.
void SecondHandApp_Item::refreshColor() {
  BasePanel->color = NormalColor;
  if (MyLock->IsActive()) {
    BasePanel->color = BuyyedColor;
  } else if (MyDayere->IsActive()) {
    BasePanel->color = CheckedColor;
  }
}

void SecondHandApp::OnStart() {
  // The store's own canvas lives in another scene, so it is found here.
  if (!OtherCanvas && StoreScene::Instance) OtherCanvas = StoreScene::Instance->MyCanvas;
  AppRoot->SetActive(false);
}

// Seven digits hide the rounding noise of floats: 1 - 0.9f is about 0.10000002, which becomes
// 10.000002 and prints as "10". The format also drops trailing zeros.
std::string SecondHandApp::Percent(float share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(share * 100.0f));
  return text;
}

// Moves the normalized honour from the range -1 to 1 into 0 to 1: -1 gives 0, 0 gives 0.5 and 1
// gives 1. Without an `Honor` instance the result is the middle, 0.5.
float SecondHandApp::HonorShare() {
  const Honor* honor = Honor::Instance.Get();
  return ((honor ? honor->CurrentValueNormalized() : 0.0f) + 1) * 0.5f;
}

// Resets the app to its list at each opening, whatever page it was closed on.
void SecondHandApp::Active() {
  if (OtherCanvas) OtherCanvas->SetEnabled(false);
  std::string intro = PersianLang::GetText("$ درصد تخفیف برای شرافت بالاتر از *");
  intro = FillIn(intro, Percent(Tuning().MinHonorToBuyWithDiscount));
  // The sentence has two marks to fill. `FillIn` has put in the honour threshold, and the "$" is
  // replaced here by the discount itself: a price factor of 0.9 reads as 10 percent.
  const size_t dollar = intro.find('$');
  if (dollar != std::string::npos) {
    intro.replace(dollar, 1, Percent(1 - Tuning().HonorToBuyWithDiscount));
  }
  HonorIntroText->text = intro;
  CurrentState = State::MainPage;
  DateText->text = GetTime(Guard(this, [this](std::string date) { DateText->text = date; }));
  // Counted before the intro page is decided, so the intro shows at the first opening only.
  ++Counter;
  AppRoot->SetActive(true);
  MainPage->SetActive(true);
  CarPage->SetActive(false);
  IntroPage->SetActive(Counter == 1);
  for (int id = 0; id < std::ssize(Items); ++id) {
    if (Items[id]) Items[id]->Init(id, *this);
  }
}

// `CurrentState` is left as it was; `OnFrame` also checks `AppRoot`, and the next `Active` sets
// the state back.
void SecondHandApp::OnDeactive() {
  if (OtherCanvas) OtherCanvas->SetEnabled(true);
  ClearStand();
  AppRoot->SetActive(false);
}

SecondHandApp::DayOfWeek SecondHandApp::DayOfWeekOf(DateTime time) {
  // The first day of year 1 was a Monday.
  const int64_t days = time.Ticks() / TimeSpan::kTicksPerDay;
  // Day 0 is a Monday and the enum starts at Sunday, hence the shift by one: day 0 gives 1,
  // Monday, and day 6 gives 7 % 7 = 0, Sunday.
  return static_cast<DayOfWeek>((days + 1) % 7);
}

std::string SecondHandApp::DayOfWeekName(DayOfWeek day) {
  switch (day) {
    case DayOfWeek::Sunday:
      return PersianLang::GetText("یکشنبه");
    case DayOfWeek::Monday:
      return PersianLang::GetText("دوشنبه");
    case DayOfWeek::Tuesday:
      return PersianLang::GetText("سه شنبه");
    case DayOfWeek::Wednesday:
      return PersianLang::GetText("چهارشنبه");
    case DayOfWeek::Thursday:
      return PersianLang::GetText("پنجشنبه");
    case DayOfWeek::Saturday:
      return PersianLang::GetText("شنبه");
    case DayOfWeek::Friday:
    default:
      return PersianLang::GetText("جمعه");
  }
}

std::string SecondHandApp::DateLine(DateTime time) {
  const PersianDate date = PersianDate::From(time);
  return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" +
         std::to_string(date.day) + "   " + DayOfWeekName(DayOfWeekOf(time));
}

// Returns the device's date at once, so the page is never without one. With a server the callback
// follows with the server's date, or with the device's again if the request fails; with no server
// it is not called at all.
std::string SecondHandApp::GetTime(Callback<std::string> callback) {
  ServerSystem* server = ServerSystem::Instance.Get();
  if (server && server->MyServerTime) {
    // The success and the failure handler both need the one callback, so it moves into shared
    // storage that each of them holds.
    auto answer = std::make_shared<Callback<std::string>>(std::move(callback));
    server->MyServerTime->FetchUctTime(
        [answer](DateTime time) {
          if (*answer) (*answer)(DateLine(time));
        },
        [answer](const std::string&) {
          if (*answer) (*answer)(DateLine(Clock::Now()));
        });
  }
  return DateLine(Clock::Now());
}

void SecondHandApp::OnAgahiClick(int id) {
  currentCarIndex = id;
  OpenShowCarPage(id);
}

void SecondHandApp::ClearStand() {
  if (shownCar) shownCar->GetNode()->Destroy();
  shownCar = nullptr;
}

// Builds the whole car page for one offer. If the offer or its table record is missing it returns
// before changing anything, so the list stays in place.
void SecondHandApp::OpenShowCarPage(int id) {
  const CarsDB::CarClass* offer = Offer(id);
  const CarsDB::CarClass* record = offer ? CarsDB::Instance->GetCar(offer->Type) : nullptr;
  if (!record) return;
  carBridge = std::make_unique<SecondHandCars::CarDataBridge>(offer->Name, offer->Type);
  CarPage->SetActive(true);
  // Empties the stand before the next car is made; otherwise the earlier car would stay there with
  // nothing pointing to it.
  ClearStand();
  shownCar = MakeDisplayCar(*record, offer->Name, ParentOfCar.Get());
  CurrentState = State::CarPage;
  if (CarNameText) CarNameText->text = offer->FarsiName;

  const CarConsumables& wear = carBridge->Consuamables;
  // The order must match the order of `Sliders`. These five levels fill the first five sliders
  // after division by `kFull`; a slider past them shows the body's health, which is already a
  // share.
  const float levels[] = {wear.Pile.Get(), wear.Oil.Get(), wear.Tire.Get(), wear.BrakePad.Get(),
                          wear.Gas.Get()};
  for (int i = 0; i < std::ssize(Sliders); ++i) {
    if (!Sliders[i]) continue;
    Sliders[i]->SetValue(i < std::ssize(levels) ? levels[i] / CarConsumables::kFull
                                                : carBridge->GetBodyHealth());
  }

  // Coins are accepted only for cars up to one step above the player's best. With a top priority
  // of 3, an offer of priority 4 costs coins and one of priority 5 costs gems; a `BuyWithGem` car
  // costs gems regardless. `Buy` reads the stored flag, so it charges the currency shown here.
  currentCarIsCoin =
      !offer->BuyWithGem && offer->Priority <= PlayerInfo::Instance->CurrentTopCarPriority + 1;
  const int price = currentCarIsCoin ? offer->CoinPrice : offer->GemPrice;
  const std::string currency =
      currentCarIsCoin ? Tuning().PersianCoinName : PersianLang::GetText("الماس");
  BuyButtonImage->color = currentCarIsCoin ? CoinBuyColor : GemBuyColor;
  CarPrice->text = currency + " " + MathHelper::GetStringWithComma(price);
  CarDiscountPrice->text = currency + " " + MathHelper::GetStringWithComma(Discounted(price));
  HonorText->text = FillIn(PersianLang::GetText("شرافت حال حاضر: *"), Percent(HonorShare()));
  FitStandCamera();
}

void SecondHandApp::BackFromCar() {
  ClearStand();
  CarPage->SetActive(false);
  CurrentState = State::MainPage;
}

// Turns the window's rectangle into the viewport's form, corner and size as fractions of the
// screen. A window from (100, 200) to (500, 600) on a 1000 by 800 screen gives corner (0.1, 0.25)
// and size (0.4, 0.5). `OnFrame` repeats this each frame, so the view follows a window that moves
// or a screen that changes size.
void SecondHandApp::FitStandCamera() {
  if (!StandCamera || !CarWindow) return;
  const Box box = CarWindow->LocalBox();
  const Vec2 low = Vec2(CarWindow->GetNode()->ToWorld(Vec3(box.min, 0)));
  const Vec2 high = Vec2(CarWindow->GetNode()->ToWorld(Vec3(box.max, 0)));
  const Vec2 screen = Screen::Size();
  StandCamera->viewport = Vec4(low / screen, (high - low) / screen);
}

bool SecondHandApp::StandCovered() {
  // The stand is drawn over the interface, so it steps aside for the pages that open above.
  const MessageBox* box = MessageBox::Instance.Get();
  const CurrencyShop* shop = CurrencyShop::Instance.Get();
  return (box && box->IsOpen()) || (shop && shop->Panel && shop->Panel->IsActiveInWorld());
}

void SecondHandApp::OnFrame() {
  // While a bought car is shown off, the tab's canvas is off and the phone with it.
  const bool phone_shown = !CarShop || !CarShop->MyCanvas || CarShop->MyCanvas->IsEnabled();
  const bool showing = phone_shown && AppRoot->IsActiveInWorld() && CurrentState == State::CarPage;
  // Runs before the early return, so the camera is also switched off when the page closes. Under a
  // message box or the currency shop only the camera stops; the car keeps turning.
  if (StandCamera) StandCamera->GetNode()->SetActive(showing && !StandCovered());
  if (!showing) return;
  FitStandCamera();
  // Scaled by the frame time, so the speed doesn't depend on the frame rate.
  ParentOfCar->SetLocalRotation(ParentOfCar->LocalRotation() *
                                AroundAxis(kUp, RotateSpeed * Time::Delta()));
}

// Takes the offer on the open car page, and refuses when that page isn't open or the car is
// already sold.
void SecondHandApp::Buy(bool withDiscount) {
  const int id = currentCarIndex;
  const CarsDB::CarClass* offer = Offer(id);
  if (!offer || offer->SecondHandCarSold() || CurrentState != State::CarPage) return;
  // The comparison is strict: honour exactly at the threshold doesn't earn the discount.
  if (withDiscount && !(Tuning().MinHonorToBuyWithDiscount < HonorShare())) {
    if (MessageBox* box = MessageBox::Instance.Get()) {
      box->ShowMessage(PersianLang::GetText("شرافت شما برای تخفیف کافی نیست."), "");
    }
    return;
  }
  int price = currentCarIsCoin ? offer->CoinPrice : offer->GemPrice;
  if (withDiscount) price = Discounted(price);
  const CurrencyType currency = currentCarIsCoin ? CurrencyType::Coin : CurrencyType::Gem;
  // The index, price and currency are captured by value, so the answer applies to the car that was
  // paid for even if the fields have changed by then. Nothing is handed over or logged unless the
  // payment succeeded.
  const auto paid = Guard(this, [this, id, price, currency](bool ok) {
    if (!ok) return;
    EventCollector::UseCurrency(currency, EventCollector::ResourceItem::Car, price, "");
    Finish(id);
  });
  CoinSystem& wallet = *CoinSystem::Instance;
  if (currentCarIsCoin) {
    wallet.UseCoin(price, true, paid);
  } else {
    wallet.UseGem(price, true, paid);
  }
}

// Runs only after payment. It marks the offer sold, gives the car to the player, covers the store
// and plays the showcase, whose end brings the garage tab back.
void SecondHandApp::Finish(int id) {
  SecondHandCars* market = Market();
  const CarsDB::CarClass* offer = Offer(id);
  if (!market || !offer) return;
  offer->SetSecondHandCarSold(true);
  // Copied out of the offer, so what the showcase receives doesn't depend on the entry in `Cars`
  // staying in place.
  const std::string unique_id = offer->Name;
  const CarType type = offer->Type;
  market->PurchasedSecondCar(id);
  StoreScene* store = StoreScene::Instance.Get();
  // `OnFrame` takes this canvas being off as a sign that the phone is hidden, and switches the
  // stand's camera off too.
  if (CarShop && CarShop->MyCanvas) CarShop->MyCanvas->SetEnabled(false);
  if (store) {
    store->MyCanvas->SetEnabled(false);
    store->LoadingAnimator->SetBool("On", true);
  }
  if (QuestManager* quests = QuestManager::Instance.Get()) quests->BoughtSomethingFromStore();
  Ref<StoreTab_CarShop> shop = CarShop;
  // Holds a reference to the shop and looks the store up again instead of using `this`, because it
  // may run well after this method has returned. Both canvases come back on before the garage tab
  // is requested.
  const auto end = [shop] {
    if (shop && shop->MyCanvas) shop->MyCanvas->SetEnabled(true);
    StoreScene* store = StoreScene::Instance.Get();
    if (!store) return;
    store->MyCanvas->SetEnabled(true);
    store->LoadTab(StoreScene::Tab::Garage);
  };
  if (BuyCarShowcase* showcase = BuyCarShowcase::Instance.Get()) {
    showcase->ShowCar(unique_id, type, end);
  } else {
    // Without a showcase the closing steps run at once; otherwise the canvases would stay off.
    end();
  }
}

}  // namespace kolvar
