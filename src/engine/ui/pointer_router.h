#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/control.h"

namespace kolvar {

class InputField;
struct InputEvent;

/// Follows each finger, and each key that stands in for one, from the control it pressed to its
/// release.
class PointerRouter {
 public:
  /// Canvas units that a finger may slip and still be tapping.
  static constexpr float kDragThreshold = 10;

  void Route(std::span<const InputEvent> events);

  /// The field that gets what is typed. While there is one, keys press nothing.
  InputField* Typing() const { return typing_; }
  void SetTyping(InputField* field);

 private:
  struct Press {
    Pointer pointer;
    Vec2 start{0};
    Ref<Control> control;
    bool dragging = false;
  };

  void Route(const InputEvent& event);
  void FingerDown(int id, Vec2 position);
  void KeyDown(Key key);
  void Wheel(Vec2 position, float notches);

  Press* Find(int id);
  void Begin(int id, Vec2 position, Control& control);
  void Move(int id, Vec2 position);
  void BeginDrag(Press& press, Vec2 travel);
  void End(int id, bool may_click);

  static void Land(Control& control, const Pointer& pointer);
  static void Lift(Control& control, const Pointer& pointer);

  std::vector<Press> presses_;
  Ref<InputField> typing_;
};

}  // namespace kolvar
