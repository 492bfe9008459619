#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/box.h"

/// What a player can see and reach, for the test driver and for tests.
namespace kolvar {

class Node;

/// In screen pixels.
using ScreenBox = Box;

/// Something on the screen that answers a finger.
struct ShownControl {
  Node* node = nullptr;
  std::string kind;  ///< The component's class: "Button", "Slider", "PointerArea"...
  bool interactable = true;
  std::vector<std::string>
      bindings;  ///< Each as "Class::Operation" or "Class::Operation(argument)".
};

/// The node that a finger at `point` would press: a control, or else the cover or picture that
/// swallows the finger. None where the interface lets it through.
Node* HitTest(Vec2 point);

/// Whether the node is active and, if it belongs to a canvas, not on a disabled one, faded out,
/// scaled to nothing, outside its mask or off the screen.
bool IsShown(const Node& node);

/// Where an interface node is on the screen; none for other nodes.
std::optional<ScreenBox> ScreenBoxOf(const Node& node);

/// The text of the node's own `InputField` or `Text`, or else of the first active `Text` below it.
std::optional<std::string> TextOf(const Node& node);

/// Every shown control from back to front, covered or not.
std::vector<ShownControl> ShownControls();

/// Whether any action of the node's control calls `operation`, in the sense of `Action::Calls`.
bool IsBoundTo(const Node& node, std::string_view operation);

}  // namespace kolvar
