#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace kolvar {

class Json;
class ReadContext;

/// A point or a region of the parent, as shares of its size from the lower left corner.
/// Content writes a name ("top-right", "fill", "fill-bottom"), [x, y] or [x0, y0, x1, y1].
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  static Anchor At(Vec2 point) { return {point, point}; }
  static Anchor Fill() { return {Vec2(0), Vec2(1)}; }
  bool Stretches(int axis) const { return min[axis] != max[axis]; }

  void Read(const Json& value, const ReadContext& context);
};

/// Margins. Content writes one number, [sides, top and bottom] or [left, top, right, bottom].
struct Insets {
  Vec2 low{0};   ///< Left and bottom.
  Vec2 high{0};  ///< Right and top.

  Vec2 Total() const { return low + high; }
  Box Shrink(const Box& box) const { return {box.min + low, box.max - high}; }

  void Read(const Json& value, const ReadContext& context);
};

/// Gives an interface node its box. The node's position is an offset from the place found here.
class Rect : public Widget {
 public:
  enum class Fit { None, Width, Height };

  /// The same point of the box lies on it, so "top-right" tucks the box into that corner.
  Anchor anchor;
  /// Counts only for the sides that do not stretch. With no size at all, those
  /// fit the node's picture, text or layout.
  Vec2 size{0};
  Insets inset;  ///< Taken off the parent's box first.
  /// The node's origin, which it turns and grows about; the centre when not given.
  /// A given pivot is also the point that lies on the anchor.
  std::optional<Anchor> pivot;
  Fit fit = Fit::None;  ///< Fits one side to the content although a size is given.

  /// In the node's own space, as of now.
  Box LocalBox() const;
  Vec2 Size() const { return LocalBox().Size(); }

  /// The offset from the anchor, which is the node's local position.
  Vec2 Offset() const { return Vec2(GetNode()->LocalPosition()); }
  void SetOffset(Vec2 offset) { GetNode()->SetLocalPosition(Vec3(offset, 0)); }

  /// From screen pixels, which are also the world's units on a canvas.
  Vec2 ScreenToLocal(Vec2 point) const { return Vec2(GetNode()->ToLocal(Vec3(point, 0))); }

  void Join(Widgets& widgets) override { widgets.rect = this; }

  KOLVAR_FIELDS(anchor, size, inset, pivot, fit)

 protected:
  void OnEnable() override;
};

}  // namespace kolvar
