#pragma once

#include <array>
#include <span>

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace kolvar {

class Canvas;
class Control;
class Layout;
class Painter;
class Rect;
struct Widgets;

/// What a node hands down to everything below it.
struct Inherited {
  Box clip;             ///< Screen pixels.
  bool masked = false;  ///< Whether `clip` is less than the screen.
  float opacity = 1;
  int order = 0;
  bool interactable = true;
  bool blocks = true;

  // Passing effects. They change the picture only, so fingers and rules never chase them.
  Vec2 shift{0};  ///< Pixels, applied after `zoom`.
  float zoom = 1;
  float fade = 1;
  bool grey = false;
  Box drawn_clip;  ///< `clip`, moved along with the picture.
};

/// The base of every interface component.
class Widget : public Component {
 public:
  /// Takes its place among the widgets of its node, if it has one.
  virtual void Join(Widgets&) {}
  /// Changes how this node and those below it look and answer. `box` is in the node's space.
  virtual void Affect(Inherited&, const Box& /*box*/) const {}
  /// Draws what lies behind the node's graphics.
  virtual void PaintBehind(Painter&, const Box& /*box*/) {}
  virtual void Paint(Painter&, const Box& /*box*/) {}
};

/// A widget that shows something.
class Graphic : public Widget {
 public:
  /// The size it would like. `given` holds the sides that are settled already, the others 0.
  virtual Vec2 NaturalSize(Vec2 given) const = 0;
  /// Whether a node that has no `Rect` takes the natural size, and not its parent's.
  virtual bool SizesBareNode() const { return false; }
  virtual bool BlocksFingers() const { return false; }

  void Join(Widgets& widgets) override;
};

/// The widgets of one node, found in one pass over its components.
struct Widgets {
  static constexpr int kMost = 8;

  explicit Widgets(const Node& node);

  std::span<Widget* const> Enabled() const { return {enabled_.data(), count_}; }

  Canvas* canvas = nullptr;  ///< Enabled or not.
  Rect* rect = nullptr;
  Graphic* graphic = nullptr;  ///< The first, enabled or not.
  Layout* layout = nullptr;
  Control* control = nullptr;

 private:
  std::array<Widget*, kMost> enabled_{};
  size_t count_ = 0;
};

}  // namespace kolvar
