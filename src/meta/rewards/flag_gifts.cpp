/*
 * Drives two menu pages whose progress lives in UserData under keys built from a name or an index.
 * The gift page goes from a choice of club to a choice of car, then fits a hood and a sticker
 * through the showcase scene's static helpers, or pays coins when no car lacks the hood. The
 * poster page counts its own openings and closes a poster for good after the last one allowed.
 */
#include "meta/rewards/flag_gifts.h"

#include "core/boot/necessary_info.h"
#include "core/storage/coin_system.h"
#include "core/storage/user_data.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "meta/rewards/buy_car_showcase.h"
#include "meta/rewards/loot_box_visual.h"

namespace kolvar {

KOLVAR_COMPONENT(DerbyGiftPage)
KOLVAR_COMPONENT(WantedPage)

namespace {

// Index 1 with "Count" gives "Wanted_W1Count". Saved progress is found by this exact text, so a
// changed format would start the posters over.
std::string PosterKey(int index, std::string_view what) {
  return "Wanted_W" + std::to_string(index) + std::string(what);
}

}  // namespace

// --- The club gift ---------------------------------------------------------------------------

bool DerbyGiftPage::UserData_IsDone() const { return UserData::GetBool("IsDone" + AddName); }

void DerbyGiftPage::SetIsDone(bool done) const { UserData::SetBool("IsDone" + AddName, done); }

void DerbyGiftPage::Active() {
  Page->SetActive(true);
  FirstPanelObj->SetActive(true);
}

std::vector<int> DerbyGiftPage::GetCarsFor(LootBoxManager::GiftType type, int number) {
  using Type = LootBoxManager::GiftType;
  // Coins and gems have no list of their own; they are asked of the hoods, as the gift page did.
  const Type asked = type == Type::Coin || type == Type::Gem ? Type::Hood : type;
  return BuyCarShowcase_Scene::GetCarsFor(asked, number);
}

void DerbyGiftPage::AddItemToCar(LootBoxManager::GiftType type, int car_index, int number,
                                 int color_index) {
  BuyCarShowcase_Scene::AddItemToCar(type, car_index, number, color_index);
}

void DerbyGiftPage::OnClickTeams(int team) {
  FirstPanelObj->SetActive(false);
  // Ownership of the hood alone decides which cars are offered; the sticker is not checked.
  const std::vector<int> cars = GetCarsFor(LootBoxManager::GiftType::Hood, HoodIndex);
  if (!cars.empty()) {
    LootboxCarPage->Active(cars, Guard(this, [this, team](int car) { OnChosen(car, team); }));
  } else {
    // Read once and captured, so the amount in the message is the amount paid.
    const int coins = NecessaryInfo::Instance->DuplicateAccessoryCoin;
    MessageBox::Instance->ShowMessage(
        PersianLang::GetText("شما این آیتم را دارید و ماشین خالی برای نصب پیدا نشد."),
        PersianLang::GetText(MathHelper::GetStringWithComma(coins) +
                             " سکه جایگزین به شما داده می‌شود."),
        Guard(this, [this, coins] {
          CoinSystem::Instance->AddCoin(coins, false);
          Close();
        }));
  }
  SetIsDone(true);  // Done for good, even before a car is chosen.
}

// The team number doubles as the hood's color index. Team 1 gets the Perspolis sticker and any
// other number the Esteghlal one.
void DerbyGiftPage::OnChosen(int car_index, int team) {
  using Type = LootBoxManager::GiftType;
  AddItemToCar(Type::Hood, car_index, HoodIndex, team);
  AddItemToCar(Type::Sticker, car_index, team == 1 ? StickerPerspolisIndex : StickerEsteghlalIndex,
               0);
  MessageBox::Instance->ShowMessage(
      PersianLang::GetText("آیتم ها بر روی ماشین قرار گرفت."),
      PersianLang::GetText("اگر کاپوت نیاز به تعمیر دارد برای دیدن هود جدید آن را تعمیر کنید."),
      Guard(this, [this] { Close(); }));
}

// --- The wanted poster -----------------------------------------------------------------------

void WantedPage::OnStart() {
  if (InstagramButton) InstagramButton->SetActive(!InstagramURL.empty());
}

int WantedPage::Count(int index) const { return UserData::GetInt(PosterKey(index, "Count")); }

bool WantedPage::IsDone(int index) const { return UserData::GetBool(PosterKey(index, "IsDone")); }

// Counts the visit before showing it. With kShows at 3, the third call marks the poster done yet
// still opens it, and the fourth returns at the top. An index outside 0 to 2 is ignored, so no
// keys are written for it.
void WantedPage::Active(int index) {
  if (index < 0 || index > 2 || IsDone(index)) return;
  const int count = Count(index) + 1;
  UserData::SetInt(PosterKey(index, "Count"), count);
  if (count >= kShows) UserData::SetBool(PosterKey(index, "IsDone"), true);
  // Posters may hold fewer than three sprites; the check keeps the read inside the list.
  if (index < std::ssize(Posters)) PosterImage->sprite = Posters[index];
  Page->SetActive(true);
}

void WantedPage::OnClickInstagram() {
  if (!InstagramURL.empty()) Application::OpenUrl(InstagramURL);
}

}  // namespace kolvar
