/*
 * Turns the run's ticket events into charges and pop-ups. OnTicket filters them, PlayerAbused
 * looks up the price, charges the wallet and passes the fine to ShowMulctUI, which shows it or
 * queues it. OnFrame times the pop-up, and HideMulctUI schedules the next one after a gap. The
 * animator's "Show" flag is the shared state that decides between showing and waiting.
 */
#include "run/hud/mulct.h"

#include <algorithm>

#include "core/online/event_collector.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/enum_names.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(UI_Mulct)

void UI_Mulct::OnStart() {
  if (GamePlay* run = GamePlay::Instance; run && !listening_) {
    run->OnPlayerTakeTicketEvent.Add(this, &UI_Mulct::OnTicket);
    listening_ = true;
  }
}

void UI_Mulct::StopListening() {
  // Runs on both disable and destroy; the flag makes the second call do nothing.
  if (!listening_) return;
  listening_ = false;
  if (GamePlay* run = GamePlay::Instance) run->OnPlayerTakeTicketEvent.Remove(this);
}

void UI_Mulct::OnTicket(Offenses offense) {
  // A near miss rides on the same event, for the police to notice; it costs nothing.
  if (offense != Offenses::NearMiss) PlayerAbused(offense);
}

void UI_Mulct::PlayerAbused(Offenses offense) {
  const NecessaryInfo* tuning = NecessaryInfo::Instance;
  if (!tuning) return;
  const AbuseInfo* fine = nullptr;
  for (const AbuseInfo& row : tuning->TrafficAbused) {
    if (row.Type != offense) continue;
    PlayerAbuses.push_back(row);
    fine = &row;
  }
  if (!fine) return;
  const AbuseInfo shown = *fine;
  if (CoinSystem* wallet = CoinSystem::Instance) {
    // With a price of 500 and 300 coins, 300 are taken and logged, though the pop-up says 500.
    const int amount = std::min<int>(shown.Price, wallet->Coin);
    wallet->UseCoin(amount, false, [amount, offense](bool paid) {
      if (!paid) return;
      EventCollector::UseCurrency(CurrencyType::Coin, EventCollector::ResourceItem::TrafficPenalty,
                                  amount, EnumName(offense));
    });
  }
  ShowMulctUI(shown);
}

bool UI_Mulct::IsShowing() const { return UIAnimator->GetBool("Show"); }

void UI_Mulct::ShowMulctUI(const AbuseInfo& fine) {
  if (IsShowing()) {
    ShowList.push_back(fine);
    return;
  }
  tt = 0;
  AbuseNameText->text = fine.FarsiName;
  AbusePriceText->text =
      NecessaryInfo::Instance->PersianCoinName + " " + MathHelper::GetStringWithComma(fine.Price);
  UIAnimator->SetBool("Show", true);
  if (Sfx) Sfx->Play();
}

void UI_Mulct::HideMulctUI() {
  UIAnimator->SetBool("Show", false);
  if (!ShowList.empty()) Delay("ShowAgain", kGapTime, [this] { ShowAgain(); });
}

void UI_Mulct::ShowAgain() {
  if (ShowList.empty()) return;
  // Copied before the pop, which destroys the queue's own entry. If another pop-up has started
  // during the gap, ShowMulctUI queues this one again at the back.
  const AbuseInfo next = ShowList.front();
  ShowList.pop_front();
  ShowMulctUI(next);
}

void UI_Mulct::OnFrame() {
  if (!IsShowing()) return;
  if (tt < kShowTime) {
    tt += Time::Delta();
    return;
  }
  HideMulctUI();
}

}  // namespace kolvar
