/*
 * Runs the page that hides a scene change, with a tip and a driver's picture on it. Show fills in
 * the content, starts the animation and stores its callback; the animation's end events then run
 * the stored callbacks. An unfinished show takes precedence over Hide.
 */
#include "core/boot/black_page.h"

#include "core/boot/env_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(BlackPageTips)
KOLVAR_COMPONENT(BlackPageAvatars)
KOLVAR_COMPONENT(BlackPage)
KOLVAR_COMPONENT(BlackPageAnimatorHandler)

namespace {

constexpr int kMostRedraws = 11;
constexpr int kCertainGraphicTips = 6;
constexpr float kGraphicTipChance = 0.2f;

/// A position in `items` that is not `last`, if a few tries find one.
int DrawAnother(const auto& items, int last) {
  // Draws at most 12 times, so a list with one item ends the loop too and returns that item again.
  int index = Random::Index(items);
  for (int redraws = 0; index == last && redraws < kMostRedraws; ++redraws)
    index = Random::Index(items);
  return index;
}

}  // namespace

void BlackPageTips::CheckContent() {
  if (Tips.empty()) throw DataError("Tips: there must be at least one");
  for (int number = 0; Tip & tip : Tips) tip.Name = Format("Tip {}", ++number);
}

void BlackPageTips::Active() {
  allCounter += 1;
  last_index_ = DrawAnother(Tips, last_index_);
  // The counter has already gone up, so tips 1 to 6 suggest high graphics for certain and later
  // ones with a chance of 0.2, until the player turns them on.
  const bool suggests_graphics = !EnvManager::HighGraphic && (allCounter <= kCertainGraphicTips ||
                                                              Random::Value() < kGraphicTipChance);
  const Tip& tip = suggests_graphics ? HighGraphicTip : Tips[last_index_];

  TipText->text = tip.Description;
  TipPhotoImg->sprite = tip.Photo;
  TipPhotoObj->SetActive(static_cast<bool>(tip.Photo));
  GetNode()->SetActive(true);
}

void BlackPageAvatars::Refresh() {
  last_index_ = DrawAnother(Avatars, last_index_);
  AvatarImg->sprite = Avatars.at(last_index_);
}

void BlackPage::Show(Callback<> end, bool /*quick*/) {
  // The first show since the start has no tip.
  if (++LoadCount == 1) {
    Tips->Deactive();
  } else {
    Tips->Active();
  }
  MyAvatars->Refresh();
  BlackObject->SetActive(true);
  MyAnimator->SetBool("Show", true);
  show_end_ = std::move(end);
}

void BlackPage::Hide(Callback<> end) {
  if (show_end_) return;
  MyAnimator->SetBool("Show", false);
  hide_end_ = std::move(end);
}

// True from the call to Show, before the fade has finished, because it reads the requested state.
bool BlackPage::IsBlack() const { return BlackObject->IsActive() && MyAnimator->GetBool("Show"); }

bool BlackPage::IsShown() const { return BlackObject->IsActive(); }

void BlackPage::OnAnimationHideEnd() {
  // The callback may call Show, which sets the bool again; the check after it then keeps the
  // object active.
  CallOnce(hide_end_);
  // A listener may have asked for the next scene already.
  if (!IsBlack()) BlackObject->SetActive(false);
}

}  // namespace kolvar
