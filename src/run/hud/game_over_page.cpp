/*
 * Shows a finished run's results and pays the like bonus. OnEnable clears both counters, writes
 * the statistics and sets up the buttons; the show animation later calls StarAllCoin to start the
 * total. OnFrame advances the counters and writes them out. When the total has been counted on a
 * story day with a share to take, TakeShare recounts it net of the owner's cut. The counting is
 * display only: the coins paid here are added in OnEnable.
 */
#include "run/hud/game_over_page.h"

#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/ports.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/ui/message_box.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "run/hud/hud_run.h"
#include "run/ports.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_GameOver)
KOLVAR_COMPONENT(GP_UI_GO_FreeCoin)

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kShareOutSeconds = 0.2f;
constexpr float kOwnerAppears = 1.25f;  ///< Seconds from the share to the owner's face going.

bool IsStoryGame() { return MainManager::Instance && MainManager::Instance->IsStoryGame; }

// Without the tuning data likes are worth nothing, both in the payment and in the total shown.
int LikeBonusOf(int likes) {
  return likes * (NecessaryInfo::Instance ? NecessaryInfo::Instance->PassengerLikeEachCoin : 0);
}

}  // namespace

// Leaves value alone until the next Step, which then counts from 0 and not from the number on
// show.
void GamePlay_UI_GameOver::CountUp::Begin(int to, float seconds, Callback<> on_end) {
  target = to;
  duration = seconds;
  elapsed = 0;
  running = true;
  end = std::move(on_end);
}

bool GamePlay_UI_GameOver::CountUp::Step(float dt) {
  if (!running) return false;
  elapsed += dt;
  const float progress =
      duration > 0 ? MathHelper::GetEaseFlow(elapsed / duration, VeskEaseMode::CubicOut) : 1;
  // Lands on the exact target, with no rounding left over. Running is cleared before the callback,
  // so a callback that begins a new count is not stopped by this one.
  if (progress >= 1) {
    value = target;
    running = false;
    CallOnce(end);
  } else {
    // A target of 1000 at progress 0.875 shows 875.
    value = RoundToInt(Clamp01(progress) * static_cast<float>(target));
  }
  // True on the last step too, so the final number gets written.
  return true;
}

float GamePlay_UI_GameOver::StoryCut() const {
  const bool story = IsStoryGame();
  return StoryDatabasePort::Attached ? StoryDatabasePort::Attached->GetStoryCut(story) : 0;
}

// Needs an attached run; StarAllCoin checks for one before it counts. Nothing is cut here, so
// TakeShare can split the same figure.
int GamePlay_UI_GameOver::GrossTotal() const {
  const RunStatistics stats = HudRun::Attached->Statistics();
  return stats.PassengerCoin + LikeBonusOf(stats.LikesCount) + stats.EnvCoinCount;
}

void GamePlay_UI_GameOver::OnEnable() {
  GhaderObj->SetActive(false);
  // Drops a count still running from an earlier showing, along with its callback.
  all_ = {};
  share_ = {};
  AllCoinText->text = "0";
  GhaderCutText->text = "0";
  HudRun* run = HudRun::Attached;
  if (!run) return;

  const RunStatistics stats = run->Statistics();
  TimeText->text = MathHelper::GetTimeString(RoundToInt(stats.GameTime));
  PassengerCoinText->text = MathHelper::GetStringWithComma(stats.PassengerCoin);
  NearMissText->text = MathHelper::GetStringWithComma(stats.NearMissCount);
  EmptyRoadText->text = MathHelper::GetStringWithComma(stats.EmptyRoadCount);
  PassengerCountText->text = MathHelper::GetStringWithComma(stats.PassengerCount);
  ShipmentCountText->text = MathHelper::GetStringWithComma(stats.ShipmentCount);
  LikeCountText->text = MathHelper::GetStringWithComma(stats.LikesCount);
  CoinEnvText->text = MathHelper::GetStringWithComma(stats.EnvCoinCount);

  const bool story = IsStoryGame();
  // Payment, chest and season belong to the GameOver state alone; waking in another state only
  // fills in the page. Enabling the page again in this state would pay again.
  if (run->RunState() == GamePlay::GameState::GameOver) {
    const float cut = StoryCut();
    // Only the like bonus is paid here, net of the cut: 30 likes at 2 coins with a cut of 0.25
    // give 45. Passenger and road coins appear in the total but are not added here.
    const int bonus = RoundToInt((1 - cut) * static_cast<float>(LikeBonusOf(stats.LikesCount)));
    if (QuestManager::Instance) QuestManager::Instance->EarnedMoney(bonus);
    if (CoinSystem::Instance) CoinSystem::Instance->AddCoin(bonus);
    // The page's own chest first: it wakes only with the page, so it cannot have announced
    // itself yet the first time the page opens.
    LikeChestPort* chest = GetNode()->GetBelow<LikeChestPort>();
    if (!chest) chest = LikeChestPort::Attached;
    // The story pays no chest for likes, so its card goes with it rather than stand empty.
    if (Node* box = GetNode()->FindBelow("LikeBox")) box->SetActive(!story);
    if (chest) {
      if (story) {
        chest->Deactive();
      } else {
        chest->Active(stats.LikesCount);
      }
    }
    if (SeasonMenuPort* season = SeasonMenuPort::Attached) {
      season->HideCounter();
      season->HideGameOver();
    }
  }
  if (run->IsTutorialMode()) {
    RestartButtonObj->SetActive(false);
    StoreButtonObj->SetActive(false);
  }
  // Set anew on each showing, and read only when the total has finished counting.
  storyCutIsAvailble = false;
  if (story) {
    StoreButtonObj->SetActive(false);
    MenuButtonObj->SetActive(false);
    RestartButtonObj->SetActive(false);
    NeighbourhoodButtonObj->SetActive(true);
    // A story run can be restarted only while its day is not over.
    StoryRestartButtonObj->SetActive(!run->IsEndOfDay());
    const bool has_share = StoryCut() > 0;
    GhaderCutObj->SetActive(has_share);
    storyCutIsAvailble = has_share;
  } else {
    GhaderCutObj->SetActive(false);
    StoryRestartButtonObj->SetActive(false);
    NeighbourhoodButtonObj->SetActive(false);
  }
  StartGameOverSfx->Play();
}

void GamePlay_UI_GameOver::StarAllCoin() {
  if (!HudRun::Attached) return;
  const int all = GrossTotal();
  // The share follows from the end of the count, so the player sees the full total first. A total
  // of 0 or 1 is left whole.
  all_.Begin(all, kCountSeconds, [this, all] {
    if (storyCutIsAvailble && all > 1) Run(TakeShare());
  });
}

// Timed from the end of the first count: the total rests until 0.5 s, the split counts until 1 s,
// then the owner appears, and at 2.25 s the share's count to zero begins.
Sequence GamePlay_UI_GameOver::TakeShare() {
  const int all = GrossTotal();
  co_await Seconds(kCountSeconds);
  const float keep = 1 - StoryCut();
  // A gross of 1000 with a cut of 0.3 counts to 700 here and to 300 in the share.
  all_.Begin(RoundToInt(keep * static_cast<float>(all)), kCountSeconds);
  share_.Begin(RoundToInt((1 - keep) * static_cast<float>(all)), kCountSeconds);
  co_await Seconds(kCountSeconds);
  GhaderObj->SetActive(true);
  co_await Seconds(kOwnerAppears);
  share_.Begin(0, kShareOutSeconds);
}

void GamePlay_UI_GameOver::OnFrame() {
  const float dt = Time::Delta();
  const bool all_moved = all_.Step(dt);  // both count on, whichever moved
  const bool share_moved = share_.Step(dt);
  if (all_moved || share_moved) WriteCounts();
}

void GamePlay_UI_GameOver::WriteCounts() {
  AllCoinText->text = MathHelper::GetStringWithComma(all_.value);
  // The minus sign waits for a share above zero, so the line never reads "-0".
  GhaderCutText->text =
      (share_.value > 0 ? "-" : "") + MathHelper::GetStringWithComma(share_.value);
}

// The page's exits rely on MainManager being there; unlike IsStoryGame they do not test for it.
void GamePlay_UI_GameOver::OnMenuClick() { MainManager::Instance->LoadMainMenu(0); }
void GamePlay_UI_GameOver::OnRestartClick() { MainManager::Instance->PlayGame(); }
void GamePlay_UI_GameOver::OnStoreClick() { MainManager::Instance->LoadMainStore(2); }
void GamePlay_UI_GameOver::OnStoryRestartClick() { MainManager::Instance->PlayStoryGame(); }
void GamePlay_UI_GameOver::OnBackToNeighbourhoodClick() {
  MainManager::Instance->ShowStoryGamePlay(true);
}

void GamePlay_UI_GameOver::OnLikeBoxClick() {
  if (MessageBox::Instance) MessageBox::Instance->ShowMessage(LikeBoxLine1, LikeBoxLine2);
}

void GP_UI_GO_FreeCoin::OnClick() {
  if (CurrencyShopPort::Attached) CurrencyShopPort::Attached->ShowTab(CurrencyShopTab::Free);
}

}  // namespace kolvar
