/*
 * Shows balance changes on the boards. While the boards are visible, a change plays a sound,
 * starts a count from the old balance to the new and raises a pop-up with the difference; while
 * hidden, the stored balance is simply written. Animate advances the count frame by frame, and
 * each write also sets the width that the plate then glides towards. A board holds on to its
 * pop-up until the pop-up's end callback lets it go.
 */
#include "core/boot/main_music.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/ui/widget_tools.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(CoinSystem_AddNumber)
KOLVAR_COMPONENT(CoinSystem)

namespace {

constexpr Color kGainColor{0, 1, 0, 1};
constexpr Color kLossColor{1, 0, 0, 1};
constexpr float kResizeRate = 5;  // The share of the way to its width, for each second.
constexpr float kCloseEnough = 1;

}  // namespace

void CoinSystem_AddNumber::Active(int number, const Rect& pos, Callback<> end) {
  // A gain of 30 while "+50" still shows makes "+80"; an inactive pop-up starts afresh from the
  // new number.
  _number = GetNode()->IsActive() ? _number + number : number;
  _aend = std::move(end);
  MyText->text = (_number > 0 ? "+" : "") + MathHelper::GetStringWithComma(_number);
  MyText->color = _number > 0 ? kGainColor : kLossColor;
  GetNode()->SetActive(true);
  GetNode()->SetPosition(pos.GetNode()->Position());
}

void CoinSystem_AddNumber::OnEnd() {
  // Hidden before the callback runs, so that the pop-up already counts as free when the board lets
  // go of it.
  GetNode()->SetActive(false);
  CallOnce(_aend);
}

void CoinSystem::SetState(VisibilityState state) {
  if (state != _currentState && MainMusic::Instance) MainMusic::Instance->Click();
  _currentState = state;
  BaseAnimator->SetBool("IsShowen", IsVisible());
}

void CoinSystem::ShowChange(CurrencyType currency, Change change, int before, bool mute) {
  if (!IsVisible()) return Refresh(currency, kStoredBalance);

  const int after = BalanceOf(currency);
  if (!mute) Sfx->Play();
  goLerp(static_cast<int>(currency), before, after);

  Board& board = BoardOf(currency);
  // Gains and spends keep separate pop-ups, so a spend never eats into a "+N" that is still
  // showing.
  Ref<CoinSystem_AddNumber>& pop_up =
      change == Change::Gain ? board.gain_pop_up : board.spend_pop_up;
  // None is found when every pop-up is busy; the change then shows only in the count.
  if (!pop_up) pop_up = GetFree();
  if (pop_up)
    pop_up->Active(after - before, *board.pop_up_place,
                   Guard(this, [&pop_up] { pop_up = nullptr; }));
}

CoinSystem_AddNumber* CoinSystem::GetFree() const { return FirstInactive(AddNumbers); }

void CoinSystem::RefreshSizes() {
  RefreshCoinText();
  RefreshGemText();
}

void CoinSystem::Refresh(CurrencyType currency, int value) {
  Board& board = BoardOf(currency);
  board.count_up.reset();  // It would end on an older balance.
  Write(board, value == kStoredBalance ? BalanceOf(currency).Get() : value);
}

void CoinSystem::goLerp(int index, int start, int end, Callback<> result) {
  const auto currency = static_cast<CurrencyType>(index);
  // With game time stopped the end value is written at once instead of being counted towards.
  if (Time::Scale() == 0) return Refresh(currency, end);
  BoardOf(currency).count_up = {start, end, std::move(result)};
}

void CoinSystem::Write(Board& board, int value) {
  board.text->text = MathHelper::GetStringWithComma(value);
  // Separators take room too: a five-character text at 20 for each character asks for 100, before
  // the limits apply.
  board.target_width = Clamp(EechLetterSize * board.text->text.size(), BoardMinSize, BoardMaxSize);
}

void CoinSystem::Animate(Board& board) {
  if (auto& count = board.count_up) {
    count->lerpT += RealDeltaUnlessPaused();
    if (count->lerpT < LerpDuration) {
      const float shown =
          Lerp<float>(count->lerpStart, count->lerpTarget, count->lerpT / LerpDuration);
      Write(board, RoundToInt(shown));
    } else {
      // The count is taken off the board before its callback runs, so a callback that starts
      // another count does not have it wiped out.
      lerpClass finished = *std::exchange(count, std::nullopt);
      Write(board, finished.lerpTarget);
      CallOnce(finished.goLerp_result);
    }
  }

  float& width = board.plate->size.x;
  if (std::abs(board.target_width - width) > kCloseEnough) {
    // At 60 frames a second a step covers 5 / 60 of the gap, so a gap of 120 shrinks by 10. Steps
    // get smaller as the gap closes, which is why the last unit is left alone.
    width = Lerp(width, board.target_width, kResizeRate * Time::Delta());
  }
}

void CoinSystem::Instance_OnDiscountPrice(float factor) {
  _discount = factor;
  DiscountBoard->SetActive(_discount < 1);
  if (_discount < 1) {
    Log::Info("Discount active");
    DiscountBoardText->text = DiscountText(_discount);
  }
}

}  // namespace kolvar
