/*
 * Turns the canvases' node trees into one flat list of laid-out elements, and draws from it.
 * Arrange walks down from each outermost canvas; the walk sets anchor points, lets widgets change
 * what the nodes below inherit, and lists a node ahead of its children. Draw paints the list from
 * first to last while ElementAt searches it from the end, so what is painted over the rest gets
 * the finger first. The list is built on request and not kept, as it goes out of date when the
 * tree changes.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <ranges>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/placement.h"

namespace kolvar {
namespace {

/// Sibling indexes from the root down, which sort as the tree is walked.
std::vector<int> PlaceInTree(const Canvas* canvas) {
  std::vector<int> place;
  for (const Node* node = canvas->GetNode(); node; node = node->Parent()) {
    // The climb goes upwards, so each index goes in at the front. Compared item by item, {0, 2}
    // comes before {0, 2, 1}, and both before {1}.
    place.insert(place.begin(), node->SiblingIndex());
  }
  return place;
}

// The element is a copy, so what its widgets do to `inherited` reaches its children but not its
// siblings.
void Collect(Element element, std::vector<Element>& elements) {
  const Widgets& widgets = element.widgets;
  if (widgets.canvas && !widgets.canvas->IsEnabled()) return;
  for (const Widget* widget : widgets.Enabled()) widget->Affect(element.inherited, element.box);
  if (widgets.control) element.control = widgets.control;
  elements.push_back(element);

  const ChildAreas areas(widgets, element.box);
  const std::vector<Node*>& children = element.node->Children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (!children[i]->IsActive()) continue;
    const Widgets child_widgets(*children[i]);
    const Placement placement = Place(child_widgets, areas[i]);
    // Must come before the recursion: a mask or an entrance on the child measures itself through
    // the world matrix.
    children[i]->SetAnchorPoint(placement.origin);
    Collect({children[i], child_widgets, placement.box, element.inherited, element.control},
            elements);
  }
}

bool TakesFinger(const Element& element, Vec2 point) {
  const Graphic* graphic = element.widgets.graphic;
  const bool solid =
      element.widgets.control || (graphic && graphic->IsEnabled() && graphic->BlocksFingers());
  if (!solid || !element.inherited.blocks) return false;
  const Box visible = element.Visible();
  // The visible box is upright, so for a turned node it also covers ground outside the node. The
  // second test, in the node's own space, leaves that out.
  return !visible.IsEmpty() && visible.Contains(point) &&
         element.box.Contains(Vec2(element.node->ToLocal(Vec3(point, element.node->Position().z))));
}

}  // namespace

Box Element::Visible() const {
  // `fade` is left out, so a node that is still fading in can already be touched.
  return inherited.opacity > 0 ? OnScreen(*node, box).Within(inherited.clip) : Box();
}

bool Element::IsInteractable() const {
  return control && control->interactable && inherited.interactable;
}

const Element* ElementAt(const std::vector<Element>& elements, Vec2 point) {
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    if (TakesFinger(*element, point)) return &*element;
  }
  return nullptr;
}

Interface& Interface::Get() { return Service<Interface>(); }

Interface::Interface() {
  // Made first, so that it has applied its queue by the time the router reads it.
  Input& input = Input::Get();
  World::On(Stage::Input).Add(this, [this, &input] { router_.Route(input.Events()); });
  World::On(Stage::Settle).Add(this, [this] { Arrange(); });
  Renderer::Get().overlay.Add(this, [this](Batch2D& batch) { Draw(batch); });
}

void Interface::Add(Canvas& canvas) { canvases_.emplace_back(&canvas); }

std::vector<Element> Interface::Arrange() {
  std::erase_if(canvases_, [](const Canvas* canvas) { return !canvas; });
  std::vector<Canvas*> outermost;
  for (Canvas* canvas : canvases_) {
    // A canvas inside another is reached by the walk from the outer one, and would be listed twice
    // if it were taken here too.
    if (canvas->GetNode()->IsActiveInWorld() && canvas->IsOutermost()) outermost.push_back(canvas);
  }
  std::ranges::sort(outermost, {}, PlaceInTree);

  std::vector<Element> elements;
  elements.reserve(last_count_);
  const Vec2 half = Canvas::Size() * 0.5f;
  for (Canvas* canvas : outermost) {
    canvas->FitScreen();
    Node* node = canvas->GetNode();
    const Inherited inherited{.clip = {{0, 0}, Screen::Size()},
                              .order = node->Root()->IsPermanent() ? Canvas::kPermanentOrder : 0};
    Collect({node, Widgets(*node), {-half, half}, inherited, nullptr}, elements);
  }
  const auto order = [](const Element& element) { return element.inherited.order; };
  // The sort must be stable, since elements of equal order have to stay in tree order, parents
  // behind children.
  if (!std::ranges::is_sorted(elements, {}, order)) std::ranges::stable_sort(elements, {}, order);
  last_count_ = elements.size();
  return elements;
}

void Interface::Draw(Batch2D& batch) {
  for (const Element& element : Arrange()) {
    const Inherited& inherited = element.inherited;
    if (!element.widgets.graphic || inherited.opacity * inherited.fade <= 0) continue;
    if (inherited.masked && element.Visible().IsEmpty()) continue;
    Painter painter(batch, *element.node, inherited);
    RunProtected(*element.node, [&] {
      for (Widget* widget : element.widgets.Enabled()) widget->PaintBehind(painter, element.box);
      for (Widget* widget : element.widgets.Enabled()) widget->Paint(painter, element.box);
    });
  }
  Painter::Finish(batch);
}

}  // namespace kolvar
