/*
 * Sorts a node's components into the slots of Widgets, each widget choosing its own slot through
 * Join.
 */
#include "engine/ui/widget.h"

namespace kolvar {

void Graphic::Join(Widgets& widgets) {
  if (!widgets.graphic) widgets.graphic = this;
}

Widgets::Widgets(const Node& node) {
  for (const auto& component : node.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget) continue;
    widget->Join(*this);
    // A disabled widget has joined all the same; `at` throws if more than kMost are enabled.
    if (widget->IsEnabled()) enabled_.at(count_++) = widget;
  }
}

}  // namespace kolvar
