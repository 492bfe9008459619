#pragma once

#include "engine/ui/widget.h"

namespace kolvar {

/// The root of an interface, drawn over every camera. It keeps its node at the screen's centre
/// and scaled so that world positions below it are screen pixels. Disabled, it neither draws nor
/// takes input, but the components below it run. Inside another canvas it is only such a switch,
/// with an order of its own.
class Canvas : public Widget {
 public:
  /// Added to the order of canvases on permanent nodes, which puts them above a scene's.
  static constexpr int kPermanentOrder = 1000;

  int order = 0;  ///< Higher is in front; equals go by their place in the tree.

  /// Screen pixels to a canvas unit. The design size always fits; a screen of another shape adds
  /// room on one axis.
  static float Scale();
  /// The screen in canvas units.
  static Vec2 Size();
  /// From pixels to canvas units, counted from the screen's centre; and back.
  static Vec2 FromScreen(Vec2 pixels);
  static Vec2 ToScreen(Vec2 point);

  bool IsOutermost() const;
  /// Brings the node's pose up to date with the screen.
  void FitScreen();

  void Join(Widgets& widgets) override { widgets.canvas = this; }
  void Affect(Inherited& inherited, const Box&) const override { inherited.order += order; }

  KOLVAR_FIELDS(order)

 protected:
  void OnCreate() override;
};

}  // namespace kolvar
