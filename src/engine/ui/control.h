#pragma once

#include <vector>

#include "engine/content/action.h"
#include "engine/input/key.h"
#include "engine/ui/widget.h"

namespace kolvar {

/// A finger, the mouse, or a key that stands in for a finger. Positions are screen pixels, y up.
struct Pointer {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last notification.
};

/// Lets a component hear what happens to the control on its own node.
class PointerListener {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  /// Given the point where the finger came down; `OnDrag` follows at once.
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}

 protected:
  ~PointerListener() = default;
};

/// Content writes one key's name or a list of them.
struct KeyList {
  std::vector<Key> keys;

  bool Has(Key key) const;
  void Read(const Json& value, const ReadContext& context);
};

/// Something that a finger can press, anywhere in its box or on a picture below it.
class Control : public Widget, public PointerListener {
 public:
  bool interactable = true;  ///< Off, it still swallows fingers.
  KeyList key;               ///< Presses it, but only while a finger could.
  Action down;               ///< When the first finger lands on it.
  Action up;  ///< When the last one leaves the screen, wherever, and even if it is hidden by then.
  Action drag_start;
  Action drag_end;

  bool IsPressed() const { return fingers_ > 0; }
  bool IsDragged() const { return drags_ > 0; }

  /// Every action that content can bind.
  virtual std::vector<const Action*> Actions() const {
    return {&down, &up, &drag_start, &drag_end};
  }

  void Join(Widgets& widgets) override {
    if (IsEnabled()) widgets.control = this;
  }

  KOLVAR_FIELDS(interactable, key, down, up, drag_start, drag_end)

 protected:
  /// Pressed and released on the control, without a drag.
  virtual void OnClick() {}
  /// Whether it follows a finger that has set off in this direction. If not, a control above it
  /// may take the finger over.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  /// A finger has landed on it, or on a control below it.
  virtual void OnTouchWithin() {}
  /// Gives whether it used the wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }
  /// How far `pressed` drags as it presses, in canvas units; none for a key that is not its own.
  virtual std::optional<Vec2> StrokeOf(Key pressed) const;

 private:
  friend class PointerRouter;

  int fingers_ = 0;
  int drags_ = 0;
};

/// An unseen control that takes taps and drags: a touch pad, or a cover.
class PointerArea : public Control {
 public:
  Action click;
  KeyList swipe_up_key;
  KeyList swipe_down_key;
  float key_swipe = 160;  ///< Canvas units that those keys drag.

  std::vector<const Action*> Actions() const override;

  KOLVAR_FIELDS(click, swipe_up_key, swipe_down_key, key_swipe)

 protected:
  void OnClick() override { click.Invoke(); }
  bool TakesDrag(Vec2) const override { return true; }
  std::optional<Vec2> StrokeOf(Key pressed) const override;
};

}  // namespace kolvar
