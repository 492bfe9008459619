/*
 * Answers from the interface's own arrangement of its elements and from the components of single
 * nodes. HitTest, IsShown and ShownControls each call Arrange for themselves, so an answer holds
 * only for the moment of the call. TextOf and IsBoundTo look at components alone and so answer for
 * hidden nodes too.
 */
#include "engine/ui/query.h"

#include <algorithm>

#include "engine/content/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace kolvar {
namespace {

// Goes depth first in child order, so a node's own Text wins over those below it. An inactive
// child is skipped with all it holds, but the starting node is not tested.
const Text* FirstText(const Node& node) {
  if (const Text* own = node.Get<Text>()) return own;
  for (const Node* child : node.Children()) {
    if (const Text* below = child->IsActive() ? FirstText(*child) : nullptr) return below;
  }
  return nullptr;
}

/// A node that only holds others has no box of its own to go by.
bool Shows(const Element& element) {
  if (element.inherited.opacity <= 0) return false;
  if (!element.box.IsEmpty()) return !element.Visible().IsEmpty();
  const Vec3 scale = element.node->WorldScale();
  // The product is 0 as soon as either axis is scaled to nothing. Otherwise the node's position
  // stands in for the box it lacks.
  return scale.x * scale.y != 0 && element.inherited.clip.Contains(Vec2(element.node->Position()));
}

}  // namespace

Node* HitTest(Vec2 point) {
  const std::vector<Element> elements = Interface::Get().Arrange();
  const Element* element = ElementAt(elements, point);
  if (!element) return nullptr;
  // The control that answers for an element may sit on another node, so that node is given first.
  return element->control ? element->control->GetNode() : element->node;
}

bool IsShown(const Node& node) {
  if (!node.IsActiveInWorld()) return false;
  // The arrangement speaks for canvases only, so elsewhere being active is enough.
  if (!node.GetAbove<Canvas>()) return true;
  const std::vector<Element> elements = Interface::Get().Arrange();
  const auto element = std::ranges::find(elements, &node, &Element::node);
  // A node that the arrangement leaves out counts as not shown.
  return element != elements.end() && Shows(*element);
}

std::optional<ScreenBox> ScreenBoxOf(const Node& node) {
  if (!node.GetAbove<Canvas>()) return std::nullopt;
  return OnScreen(node, PlacementOf(node).box);
}

std::optional<std::string> TextOf(const Node& node) {
  if (const InputField* field = node.Get<InputField>()) return field->Value();
  const Text* text = FirstText(node);
  return text ? std::optional(text->text) : std::nullopt;
}

std::vector<ShownControl> ShownControls() {
  std::vector<ShownControl> controls;
  for (const Element& element : Interface::Get().Arrange()) {
    // Reads the control on the element's own node, not the one that answers for it, so a control
    // is not listed again for its pictures.
    const Control* control = element.widgets.control;
    if (!control || !Shows(element)) continue;
    const ComponentType* type = ComponentType::Of(*control);
    ShownControl shown{element.node, type ? type->Name() : "Control", element.IsInteractable()};
    for (const Action* action : control->Actions()) {
      std::ranges::move(action->Describe(), std::back_inserter(shown.bindings));
    }
    controls.push_back(std::move(shown));
  }
  return controls;
}

bool IsBoundTo(const Node& node, std::string_view operation) {
  const Control* control = Widgets(node).control;
  return control && std::ranges::any_of(control->Actions(), [operation](const Action* action) {
           return action->Calls(operation);
         });
}

}  // namespace kolvar
