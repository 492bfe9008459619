#include "meta/garage/garage_ui_repair_button.h"

#include "core/ports.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/slider.h"

namespace kolvar {

KOLVAR_COMPONENT(Garage_UI_RepairButton)

void Garage_UI_RepairButton::OnTouchDown() {
  if (CoinSystem::Instance->Coin < Price) {
    if (CurrencyShopPort* shop = CurrencyShopPort::Attached.Get()) {
      shop->ShowTab(CurrencyShopTab::Coin);
    }
    return;
  }
  if (IsUsing || filling_) return;
  IsUsing = true;
  filling_ = true;
}

void Garage_UI_RepairButton::OnTouchUp() {
  // Only the button that holds the shared flag may clear it; a finger lifted off a refused
  // button must not free another that is still filling.
  if (filling_) IsUsing = false;
  Stop();
}

void Garage_UI_RepairButton::Done() {
  IsUsing = false;
  Stop();
  OnDoneEvent.Invoke();
}

void Garage_UI_RepairButton::Stop() {
  filling_ = false;
  elapsed_ = 0;
  RefreshSlider();
}

void Garage_UI_RepairButton::RefreshSlider() {
  if (!MySlider) return;
  const float flow = TimeToFill > 0 ? std::min(elapsed_ / TimeToFill, 1.0f) : 1.0f;
  MySlider->SetValue(MathHelper::GetEaseFlow(flow, VeskEaseMode::CubicOut));
}

void Garage_UI_RepairButton::OnFrame() {
  if (!filling_) return;
  elapsed_ += Time::Delta();
  RefreshSlider();
  if (elapsed_ >= TimeToFill) Done();
}

}  // namespace kolvar
