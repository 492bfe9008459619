/*
 * Runs the chest slots and the list of chests waiting for one. The page asks the server clock and
 * hands the time to each view, which picks one of five faces from the saved slot and chest.
 * Depending on that state, a tap pays to unlock, pays to skip the wait, opens the chest or offers
 * the waiting ones. Changes are saved first and followed by a refresh, so the views are redrawn
 * from saved state.
 */
#include "meta/rewards/loot_box_slots.h"

#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/online/server_system.h"
#include "core/online/server_time.h"
#include "core/ports.h"
#include "core/storage/coin_system.h"
#include "core/storage/user_data.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "core/ui/alert_message.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_local.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "meta/menu/menu.h"
#include "meta/rewards/loot_box_manager.h"

namespace kolvar {

KOLVAR_COMPONENT(LootBoxSlot)
KOLVAR_COMPONENT(LootBoxSlotBase)
KOLVAR_COMPONENT(LootBoxPage)
KOLVAR_COMPONENT(LootBoxPageItem)

namespace {

// Shared by every slot page for the app's life: only the first waits for the connection.
WorldLocal<bool> connected_before;

// The server's clock, which without a connection is the device's own.
void AskServerClock(Callback<DateTime> answer, Callback<const std::string&> failed = nullptr) {
  // A caller that gives no failure callback gets an empty one, so a failed refresh leaves the
  // slots as they were.
  ServerSystem::Instance->MyServerTime->GetTime(
      std::move(answer), failed ? std::move(failed) : [](const std::string&) {});
}

LootBoxManager::LootBoxSave* ChestOf(const LootBoxSlotBase::Slot& slot) {
  const std::string name = slot.CurrentLoot();
  // An empty slot is normal, so it is answered here; GetBox would log an error for a name it
  // cannot find.
  return name.empty() ? nullptr : LootBoxManager::Instance->GetBox(name);
}

}  // namespace

// --- Slots ---------------------------------------------------------------------------------------

bool LootBoxSlotBase::Slot::IsPurchased() const { return UserData::GetBool(Name + "IsPurchased"); }
void LootBoxSlotBase::Slot::SetIsPurchased(bool purchased) const {
  UserData::SetBool(Name + "IsPurchased", purchased);
}
std::string LootBoxSlotBase::Slot::CurrentLoot() const {
  return UserData::GetString(Name + "CurrentLoot");
}
void LootBoxSlotBase::Slot::SetCurrentLoot(const std::string& name) const {
  UserData::SetString(Name + "CurrentLoot", name);
}

void LootBoxSlotBase::OnStart() {
  // The views reach the saved slots through MyParent, so it has to be set before a clock answer
  // leads to Init.
  for (const auto& slot : VisualSlots) slot->MyParent = this;
  ErrorObj->SetActive(false);
  ConnectingObj->SetActive(true);
  if (!*connected_before) {
    *connected_before = true;
    Delay("Connect", kFirstConnectDelay, [this] { Connect(); });
  } else {
    Connect();
  }
}

void LootBoxSlotBase::Connect() {
  ErrorObj->SetActive(false);
  ConnectingObj->SetActive(true);
  AskServerClock(Guard(this,
                       [this](DateTime now) {
                         ConnectingObj->SetActive(false);
                         ErrorObj->SetActive(false);
                         InitAll(now);
                       }),
                 Guard(this, [this](const std::string&) {
                   ConnectingObj->SetActive(false);
                   ErrorObj->SetActive(true);
                 }));
}

void LootBoxSlotBase::RefreshAll() {
  AskServerClock(Guard(this, [this](DateTime now) { InitAll(now); }));
}

void LootBoxSlotBase::InitAll(DateTime now) {
  // Views and slots are paired by position. Init uses at(), so a view without a slot of the same
  // index throws.
  for (int i = 0; i < std::ssize(VisualSlots); ++i) VisualSlots[i]->Init(now, i);
}

void LootBoxSlotBase::OnPageClick() { MyPage->Active(false, nullptr); }

// --- One slot ------------------------------------------------------------------------------------

void LootBoxSlot::Init(DateTime now, int index) {
  index_ = index;
  const LootBoxSlotBase::Slot& slot = MyParent->Slots.at(index);
  for (const auto& text : NameTexts) {
    text->text = FillIn(PersianLang::GetText("صندوقدون *"), std::to_string(index + 1));
  }
  for (Node* page : {LockPage.Get(), NotHaveBoxPage.Get(), HaveBoxPage.Get(),
                     CurrentBoxWithTimerPage.Get(), CurrentBoxDonePage.Get()}) {
    page->SetActive(false);
  }
  // Cleared before the early returns below, so a slot that is now locked or empty does not go on
  // counting an old chest down.
  counting_ = false;

  if (slot.Price != 0 && !slot.IsPurchased()) {
    LockPage->SetActive(true);
    PriceText->text = MathHelper::GetStringWithComma(slot.Price);
    return;
  }
  const LootBoxManager::LootBoxSave* chest = ChestOf(slot);
  if (!chest) {
    // An empty slot shows whether the player has a chest to put in it, the same test that decides
    // in OnClick whether the list opens.
    const bool waiting = LootBoxManager::Instance->IsAvailbleBoxForLooting();
    (waiting ? HaveBoxPage : NotHaveBoxPage)->SetActive(true);
    return;
  }

  const LootBoxManager::LootBox& box = chest->GetBoxRef();
  const double elapsed = (now - DateTime(chest->StartTime())).TotalSeconds();
  // The rest is cut to whole seconds. With 3600 to wait and 10.4 gone, 3589.6 becomes 3589; with
  // 3599.5 gone, 0.5 becomes 0 and the chest already counts as done.
  const float remaining = elapsed >= box.TimeToOpen
                              ? 0
                              : static_cast<float>(static_cast<int64_t>(box.TimeToOpen - elapsed));
  if (remaining > 0) {
    CurrentBoxWithTimerPage->SetActive(true);
    TimerAvatarImg->sprite = box.Avatar;
    SkipPriceText->text = MathHelper::GetStringWithComma(NecessaryInfo::Instance->SkipChestTimeGem);
    current_timer_ = remaining;
    TimeText->text = MathHelper::GetTimeString(RoundToInt(current_timer_));
    counting_ = true;
  } else {
    current_timer_ = 0;
    CurrentBoxDonePage->SetActive(true);
    DoneAvatarImg->sprite = box.Avatar;
  }
}

// Between clock answers the countdown runs on frame time alone. When it reaches zero the server is
// asked again, and Init decides from that answer whether the chest is done or has time left.
void LootBoxSlot::OnFrame() {
  if (!counting_) return;
  current_timer_ -= Time::Delta();
  // The last frame can step past zero, so the shown time is held at 0.
  TimeText->text = MathHelper::GetTimeString(RoundToInt(std::max(current_timer_, 0.0f)));
  if (current_timer_ > 0) return;
  current_timer_ = 0;
  // Stops the countdown before asking, so that one question goes out rather than one on every
  // frame until the answer comes.
  counting_ = false;
  AskServerClock(Guard(this, [this](DateTime now) { Init(now, index_); }));
}

// Follows the same order as Init: the lock first, then a chest in the slot, then an empty slot.
void LootBoxSlot::OnClick() {
  LootBoxSlotBase& base = *MyParent;
  const LootBoxSlotBase::Slot& slot = base.Slots.at(index_);

  if (slot.Price != 0 && !slot.IsPurchased()) {
    // A negative price still locks the slot but cannot be paid, so the tap does nothing.
    if (slot.Price <= 0) return;
    CoinSystem::Instance->UseGem(slot.Price, true, Guard(this, [this, &base](bool paid) {
                                   if (!paid) return;
                                   const auto& bought = base.Slots.at(index_);
                                   EventCollector::UseCurrency(
                                       CurrencyType::Gem, EventCollector::ResourceItem::LootBoxSlut,
                                       bought.Price, std::to_string(index_));
                                   // Must be saved before the refresh, because Init reads it to
                                   // decide whether the lock still shows.
                                   bought.SetIsPurchased(true);
                                   base.RefreshAll();
                                 }));
    return;
  }

  const LootBoxManager::LootBoxSave* chest = ChestOf(slot);
  if (chest) {
    // A chest whose opening has begun is only taken out: the gems were paid, or the wait was
    // over, the first time.
    if (counting_ && current_timer_ > 0 && !chest->IsRewarded()) {
      // Open does not look at the timer, so the wait is enforced here: Open runs only once the
      // payment reports success.
      CoinSystem::Instance->UseGem(NecessaryInfo::Instance->SkipChestTimeGem, true,
                                   Guard(this, [this](bool paid) {
                                     if (paid) Open();
                                   }));
      return;
    }
    return Open();
  }

  if (!LootBoxManager::Instance->IsAvailbleBoxForLooting()) return;
  // The slot and the chest change only after the clock answers; if it fails, the chest goes on
  // waiting. The name is captured by value to outlive the call, and the chest is looked up again
  // by name because Boxes may have changed in the meantime.
  base.MyPage->Active(true, Guard(this, [this](const std::string& name) {
                        AskServerClock(Guard(this, [this, name](DateTime now) {
                          LootBoxSlotBase& page = *MyParent;
                          page.Slots.at(index_).SetCurrentLoot(name);
                          if (auto* box = LootBoxManager::Instance->GetBox(name)) {
                            box->Active(now.Ticks(), index_);
                          }
                          page.RefreshAll();
                        }));
                      }));
}

// Reached when the wait is over or paid for. The first call shows the gifts and removes the chest
// when the showcase reports back; a call on a chest already marked as rewarded only removes it.
void LootBoxSlot::Open() {
  const LootBoxSlotBase::Slot& slot = MyParent->Slots.at(index_);
  LootBoxManager::LootBoxSave* chest = ChestOf(slot);
  if (!chest) return MyParent->RefreshAll();
  if (chest->IsRewarded()) return RemoveChest();

  // Saved before the showcase starts, so a showcase that is cut short does not give the gifts a
  // second time.
  chest->SetIsRewarded(true);
  if (!Menu::Instance) return;
  // The definition belongs to the manager's content lists, not to Boxes, so removing the owned
  // chest leaves this reference valid.
  Menu::Instance->OpenLootBox(chest->GetBoxRef(), Guard(this, [this] { RemoveChest(); }));
}

void LootBoxSlot::RemoveChest() {
  const LootBoxSlotBase::Slot& slot = MyParent->Slots.at(index_);
  // The manager needs the name that the slot still holds, so the slot is emptied after the
  // removal.
  LootBoxManager::Instance->RemoveBox(slot.CurrentLoot());
  slot.SetCurrentLoot("");
  MyParent->RefreshAll();
}

// --- The list of waiting chests
// ----------------------------------------------------------------------

void LootBoxPage::Active(bool is_select_page, Callback<std::string> on_select_end) {
  IsSelectPage = is_select_page;
  on_select_ = std::move(on_select_end);
  SelectTitleObj->SetActive(is_select_page);
  Page->SetActive(true);

  // These pointers lead into Boxes and serve only this call. The rows keep the chest's name
  // instead, which stays usable after the list changes.
  std::vector<const LootBoxManager::LootBoxSave*> waiting;
  for (const auto& box : LootBoxManager::Instance->Boxes) {
    if (!box.IsActivated()) waiting.push_back(&box);
  }
  // Rows are reused between openings: missing ones are created, surplus ones destroyed, and all of
  // them are filled again below.
  while (items_.size() < waiting.size()) {
    LootBoxPageItem* row = ItemTemplate.Instantiate(ParentOfItems->GetNode());
    row->GetNode()->SetLocalScale(1);
    items_.emplace_back(row);
  }
  while (items_.size() > waiting.size()) {
    items_.back()->GetNode()->Destroy();
    items_.pop_back();
  }
  for (size_t i = 0; i < waiting.size(); ++i) {
    LootBoxPageItem& row = *items_[i];
    const LootBoxManager::LootBox& box = waiting[i]->GetBoxRef();
    row.MyName = waiting[i]->Name;
    row.Page = this;
    row.TitleNameText->text = box.FarsiName;
    row.TimeText->text = MathHelper::GetTimeString(box.TimeToOpen);
    row.AvatarImg->sprite = box.Avatar;
    row.PanelImg->color = box.MainColor;
    row.DarkImg->color = box.DarkColor;
    row.Dark2Img->color = box.DarkColor;
  }
  // Three chests fit in a row, and one row is added to the full ones. Seven chests give 2 + 1
  // rows, or a height of 600 at the default 200 each.
  const size_t full_rows = waiting.size() / 3;
  ParentOfItems->size.y = SizeOfParentForEachRow * (static_cast<float>(full_rows) + 1);
  DontHaveChestMessageObj->SetActive(waiting.empty());
}

void LootBoxPage::OnClickOnChest(const std::string& name) {
  if (!IsSelectPage) {
    AlertMessage::Instance->ShowMessage(AlertMessage::MessageType::FirstSelectChestSlot);
    return;
  }
  // Taken out before the call, so each selection is reported once and a second tap finds nothing
  // to run.
  Callback<std::string> select = std::exchange(on_select_, nullptr);
  if (select) select(name);
  Page->SetActive(false);
}

void LootBoxPage::BuyChest() {
  // The shop is reached through a port that may have nothing attached; the list closes either way.
  if (CurrencyShopPort::Attached) CurrencyShopPort::Attached->ShowTab(CurrencyShopTab::Chest);
  Page->SetActive(false);
}

void LootBoxPageItem::OnClick() {
  if (Page) Page->OnClickOnChest(MyName);
}

}  // namespace kolvar
