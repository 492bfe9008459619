/*
 * Adds likes to a saved count, gives a box when the need is met, and animates the change.
 * LikeChest_Page::Active calls AddLike, whose callback keeps the numbers; OnFrame then moves the
 * bar between them after a wait.
 */
#include "meta/rewards/like_chest.h"

#include "core/ports.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(LikeChest)
KOLVAR_COMPONENT(LikeChest_Page)

int LikeChest::GetCurrentLikeNeed() const {
  // With the default fields, counters 0 to 2 need 20 likes, 3 needs 30, and 10 or more need 100.
  const int need = Counter * ChestLikeStep;
  if (need < MinChestNeed) return MinChestNeed;
  return std::min(need, MaxChestNeed);
}

void LikeChest::AddLike(int like, const OnAddLike& end) {
  const int last = CurrentLike;
  CurrentLike += like;
  // Read before the reset: 15 likes plus 8 against a need of 20 report 15, 23, 20 and true, while
  // the saved count returns to 0.
  const int current = CurrentLike;
  const int need = GetCurrentLikeNeed();
  Log::Info("{}:{}", current, need);

  bool done = false;
  if (current >= need) {
    CurrentLike = 0;
    if (LootBoxPort::Attached) LootBoxPort::Attached->AddBox(0, Counter);
    Counter += 1;
    done = true;
  }
  if (end) end(last, current, need, done);
}

void LikeChest_Page::Active(int like) {
  FillParticle->SetActive(false);
  Page->SetActive(false);
  DonePage->SetActive(false);
  LikeChest::Instance->AddLike(like, [this](int last, int current, int need, bool done) {
    Page->SetActive(true);
    last_ = last;
    current_ = current;
    need_ = need;
    done_ = done;
    Show(static_cast<float>(last));
    Delay("_startLerp", WaitTime, [this] {
      filling_ = true;
      elapsed_ = 0;
      HandlerAnimator->SetBool("Dance", true);
    });
  });
}

void LikeChest_Page::Deactive() {
  Page->SetActive(false);
  FillParticle->SetActive(false);
  DonePage->SetActive(false);
}

void LikeChest_Page::Show(float count) {
  CounterText->text = std::to_string(RoundToInt(count)) + "/" + std::to_string(need_);
  MySlider->SetValue(need_ > 0 ? count / static_cast<float>(need_) : 0);
}

void LikeChest_Page::OnFrame() {
  if (!filling_) return;
  elapsed_ += Time::Delta();
  // A TimeToFill of zero or less fills the bar in one frame and avoids the division.
  const float f = TimeToFill > 0 ? std::clamp(elapsed_ / TimeToFill, 0.0f, 1.0f) : 1;
  Show(static_cast<float>(last_) + static_cast<float>(current_ - last_) * f);
  if (f < 1) return;
  filling_ = false;
  HandlerAnimator->SetBool("Dance", false);
  if (done_) {
    DonePage->SetActive(true);
    FillParticle->SetActive(true);
  }
}

}  // namespace kolvar
