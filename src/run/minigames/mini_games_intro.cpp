/*
 * Stages the scene around a mini-game and the prize page of a won one. Callers hand over a
 * callback, which is kept until an animation event or a button press ends the step, then run once
 * and dropped. Show puts the car and driver under the set's own nodes and rests the run's camera;
 * the end of Hide wakes it.
 */
#include "run/minigames/mini_games_intro.h"

#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "run/control/game_play.h"
#include "run/world/ground_piece.h"

namespace kolvar {

KOLVAR_COMPONENT(MiniGames_Intro)
KOLVAR_COMPONENT(MiniGames_EndPage)

namespace {

/// Runs a one-shot callback and forgets it, so a second animation event does nothing.
void RunOnce(Callback<>& call) {
  if (!call) return;
  // The slot is emptied before the call, so the callback may store a new one there without losing
  // it.
  Callback<> now = std::move(call);
  call = nullptr;
  now();
}

void Settle(Node& node, Node& parent) {
  node.SetParent(&parent, Node::Keep::LocalPose);
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(kNoRotation);
}

}  // namespace

void MiniGames_Intro::Show(Node& car, Node& driver, Callback<> end) {
  show_end_ = std::move(end);
  Settle(car, *CarParent);
  Settle(driver, *DriverParent);
  for (const Ref<GroundPiece>& tile : Env_Grounds) tile->SetLanes(GamePlay::kLaneCount);
  // The animator starts when the node goes on, so the callback and both figures must be in place
  // by then.
  GetNode()->SetActive(true);
  if (RunCamera) RunCamera->SetEnabled(false);
  BrakeSfx->Play();
}

void MiniGames_Intro::Hide(Callback<> end) {
  hide_end_ = std::move(end);
  MyAnimator->SetTrigger("Hide");
}

void MiniGames_Intro::OnShowEnd() { RunOnce(show_end_); }

void MiniGames_Intro::OnHideEnd() {
  if (RunCamera) RunCamera->SetEnabled(true);
  RunOnce(hide_end_);
  GetNode()->SetActive(false);
}

void MiniGames_Intro::PlayDriverPoof() { DriverSfx->Play(); }

void MiniGames_Intro::PlayStartCarSfx() { StartMoveCarSfx->Play(); }

void MiniGames_EndPage::Active(Node* parent, int coin_reward, int honor, Callback<> on_end) {
  on_end_ = std::move(on_end);
  GetNode()->SetParent(parent, Node::Keep::LocalPose);
  MyRect->anchor = Anchor::Fill();
  MyRect->inset = Insets{};
  MyRect->size = Vec2(0);
  GetNode()->SetLocalPosition(Vec3(0));
  GetNode()->SetLocalScale(Vec3(1));
  RewardText->text = FillIn(PersianLang::GetText("* سکه"), coin_reward);
  HonorText->text = FillIn(PersianLang::GetText("* واحد"), honor);
  GetNode()->SetActive(true);
}

void MiniGames_EndPage::OnEndClick() {
  // Hidden first, so a callback that opens the page again is not undone.
  GetNode()->SetActive(false);
  RunOnce(on_end_);
}

}  // namespace kolvar
