#pragma once

#include "engine/ui/control.h"

namespace kolvar {

/// Moves a child that is larger than itself, by drag, fling and wheel. All it changes is that
/// child's position, which rules may set too. It glides in real time.
class ScrollList : public Control {
 public:
  Ref<Rect> content;
  bool horizontal = false;
  bool bounded = true;  ///< Keeps the content's ends from coming inside the list.
  Ref<Rect> thumb;      ///< Shows in its parent how much is in view; hidden when all is.

  Vec2 velocity{0};  ///< Canvas units a second. Zero it to end a glide.

  /// Scrolls at once, just far enough to bring a node of the content into view.
  void Reveal(const Node& item);
  void ScrollToStart();

  void OnDrag(const Pointer& pointer) override;

  KOLVAR_FIELDS(content, horizontal, bounded, Optional(thumb))
  KOLVAR_OPERATIONS(ScrollToStart)

 protected:
  void OnDisable() override { velocity = {0, 0}; }
  void OnTouchWithin() override { velocity = {0, 0}; }
  bool TakesDrag(Vec2 travel) const override;
  bool OnWheel(float notches) override;

 private:
  /// The positions that the content may have along the axis.
  struct Range {
    float low = 0;
    float high = 0;
  };

  void OnLateFrame() override;

  int Axis() const { return horizontal ? 0 : 1; }
  Range Travel() const;
  bool CanScroll() const;
  void ScrollBy(float distance);
  void PlaceThumb();

  float dragged_ = 0;  ///< Canvas units in this frame.
};

}  // namespace kolvar
