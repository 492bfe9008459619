#pragma once

#include "engine/content/action.h"
#include "engine/scene/component.h"

namespace kolvar {

class Slider;

/// A paid button that buys only when held until its bar is full. A player short of coins is sent
/// to the currency shop at the press instead.
class Garage_UI_RepairButton : public Component {
 public:
  /// Some hold button is filling: a second finger on another one is ignored.
  static inline bool IsUsing = false;

  float TimeToFill = 1.2f;  ///< Seconds of game time to hold.
  int Price = 0;            ///< Coins it will spend.
  Ref<Slider> MySlider;     ///< The fill, 0 to 1.
  Action OnDoneEvent;

  void SetPrice(int price) { Price = price; }
  void OnTouchDown();
  void OnTouchUp();
  void Done();
  void RefreshSlider();

  KOLVAR_FIELDS(TimeToFill, Price, MySlider, OnDoneEvent)
  KOLVAR_OPERATIONS(SetPrice, OnTouchDown, OnTouchUp, Done)

 private:
  void OnFrame() override;
  void OnEnable() override { Stop(); }
  void OnDisable() override { Stop(); }
  void Stop();

  float elapsed_ = 0;
  bool filling_ = false;
};

}  // namespace kolvar
