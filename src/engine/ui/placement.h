#pragma once

#include "engine/ui/widget.h"

// Where interface nodes go. Nothing here is cached, so an answer is never stale.
namespace kolvar {

struct Placement {
  Vec2 origin{0};  ///< In the parent's space, before the node's own position is added.
  Box box;         ///< In the node's space.
};

/// Places a node in `area`: its parent's box, or its cell in the parent's layout.
Placement Place(const Widgets& widgets, const Box& area);

/// The same, working the area out from the canvas down.
Placement PlacementOf(const Node& node);

/// The upright box that a node's own `box` covers on the screen.
Box OnScreen(const Node& node, const Box& box);

/// Moves everything below an interface node to its place now, not at the end of the frame.
void LayOutNow(Node& node);

}  // namespace kolvar
