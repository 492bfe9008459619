/*
 * Runs a mini-game on top of the run, from loading its scene to paying the prize and closing.
 * Showing needs both a call to Show and a started root. If the root comes first, it is stored and
 * Show uses it; if Show comes first, the wish is reserved and the root's registration fulfils it.
 * Winning or giving up leads to Hide, which destroys the root, frees the host for another load and
 * reports the result through the callback.
 */
#include "run/minigames/additive_system.h"

#include "core/boot/main_manager.h"
#include "core/quests/honor.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "run/control/game_play.h"
#include "run/hud/game_play_ui.h"
#include "run/minigames/mini_games_intro.h"

namespace kolvar::Additive {

// The story's places have a loader of the same name, so content calls this one MiniGamesHost.
// The base is never named in content: each mini-game registers its own class with it.
static const ComponentType kHostType = detail::DescribeComponent<AdditiveSystem>("MiniGamesHost");

void AdditiveSystem::Load(const std::string& scene_name, Callback<bool> on_end) {
  if (IsLaoded) return;
  if (on_end) _onEnd = std::move(on_end);
  // Set before the scene has started, so a second request made during loading is refused too.
  IsLaoded = true;
  SceneLoader::LoadAdditive(scene_name);
}

void AdditiveSystem::Show() {
  if (IsShowing) return;
  if (CurrentObject) {
    IsShowing = true;
    CurrentObject->Show();
    showReserved = false;
  } else {
    showReserved = true;
  }
}

void AdditiveSystem::AdditivieBaseLoaded(AdditiveBase* ab) {
  CurrentObject = ab;
  if (!IsShowing && showReserved) Show();
}

void AdditiveSystem::Hide(AdditiveBase* so, bool is_done) {
  if (so) so->GetNode()->Destroy();
  // The flags drop before the callback runs, so that a Load made inside it is not refused.
  IsLaoded = false;
  IsShowing = false;
  CurrentObject = nullptr;
  if (_onEnd) {
    // Cleared first: the run's end may start the next thing at once.
    Callback<bool> on_end = std::move(_onEnd);
    _onEnd = nullptr;
    on_end(is_done);
  }
}

void AdditiveSystem::KillAllAdditives() {
  if (CurrentObject) CurrentObject->GetNode()->Destroy();
  CurrentObject = nullptr;
  IsLaoded = false;
  IsShowing = false;
  showReserved = false;
}

bool AdditiveBase::IsOnItsOwn() { return !MainManager::Instance; }

void AdditiveBase::OnStart() {
  // Before `Init`, which may show the canvas at once when the intro has already ended.
  if (CameraParticleObj) CameraParticleObj->SetActive(false);
  MyCanvas->SetEnabled(false);
  Init();
  RewardValueText->text = FillIn(PersianLang::GetText("* سکه"), WinCoin);
}

void AdditiveBase::Init() {
  if (AdditiveSystem* host = AdditiveSystem::Instance) host->AdditivieBaseLoaded(this);
}

void AdditiveBase::Show() {
  MyCameraObj->SetActive(true);
  MyCanvas->SetEnabled(true);
}

void AdditiveBase::ShowEnd(int coin, int honor) {
  if (CameraParticleObj) CameraParticleObj->SetActive(true);
  const GamePlay_UI* ui = GamePlay_UI::Instance;
  // Without a page to press, the mini-game ends at once as won; the prize is paid only in the
  // callback below.
  if (!ui || !ui->MinigameEndPagePrefab) {
    EndAdditive(true);
    return;
  }
  auto* page = ui->MinigameEndPagePrefab.Instantiate(MyCanvas->GetNode())->Get<MiniGames_EndPage>();
  EndPage = page;
  page->Active(MyCanvas->GetNode(), coin, honor, Guard(this, [this, coin, honor] {
                 if (GamePlay* run = GamePlay::Instance) {
                   run->AddCoin(coin, GamePlay::AddCoinType::MiniGame);
                 }
                 if (Honor::Instance) Honor::Instance->Add(honor);
                 // Comes last because it destroys this mini-game's node and tells the run that it
                 // is over.
                 EndAdditive(true);
               }));
}

void AdditiveBase::EndAdditive(bool is_done) {
  if (AdditiveSystem* host = AdditiveSystem::Instance) {
    host->Hide(this, is_done);
  } else {
    // With no host there is nobody to report to, so the root only removes itself.
    GetNode()->Destroy();
  }
}

void AdditiveBase::CloseMiniGame() {
  MessageBox* box = MessageBox::Instance;
  if (!box) return;
  box->AskMeessage(
      FillIn(PersianLang::GetText("اگر انصراف بدی * واحد از شرافتت کم میشه"), CloseHonorLost),
      PersianLang::GetText("مطمئن هستی از انصراف؟"), Guard(this, [this](bool yes) {
        // A no leaves the mini-game running and costs no honour.
        if (!yes) return;
        if (Honor::Instance) Honor::Instance->Decrease(CloseHonorLost);
        EndAdditive(false);
      }));
}

void AdditiveBase::DeactiveTitle() { TitlePanelObj->SetActive(false); }

}  // namespace kolvar::Additive
