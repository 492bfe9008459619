/*
 * Works out where a node goes in the area it is given. Place is the rule shared by the walk down
 * the tree and by PlacementOf, which climbs to the outermost canvas or the root and places each
 * parent on the way back. A node that fits its content asks its layout or graphic for a size, and
 * a line layout measures its children with Place again, so the two can recurse down the tree.
 */
#include "engine/ui/placement.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"

namespace kolvar {
namespace {

Box Centred(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

Vec2 ContentSize(const Widgets& widgets, Vec2 given) {
  if (widgets.layout) return widgets.layout->NaturalSize(given);
  return widgets.graphic ? widgets.graphic->NaturalSize(given) : Vec2(0);
}

Vec2 SizeOf(const Rect& rect, const Widgets& widgets, Vec2 stretch) {
  const glm::bvec2 stretches(rect.anchor.Stretches(0), rect.anchor.Stretches(1));
  const Vec2 size = glm::max(glm::mix(rect.size, stretch, stretches), 0.f);
  const bool unsized = rect.size == Vec2(0);
  const glm::bvec2 fits(rect.fit == Rect::Fit::Width || (unsized && !stretches.x),
                        rect.fit == Rect::Fit::Height || (unsized && !stretches.y));
  if (!glm::any(fits)) return size;
  // Content is told the settled sides only. A rect of 200 by 50 that fits its height passes (200,
  // 0) and takes just the height of the answer.
  return glm::mix(size, ContentSize(widgets, glm::mix(size, Vec2(0), fits)), fits);
}

void LayOutChildren(Node& node, const Widgets& widgets, const Box& box) {
  const ChildAreas areas(widgets, box);
  for (size_t i = 0; i < node.Children().size(); ++i) {
    Node& child = *node.Children()[i];
    const Widgets child_widgets(child);
    const Placement placement = Place(child_widgets, areas[i]);
    child.SetAnchorPoint(placement.origin);
    LayOutChildren(child, child_widgets, placement.box);
  }
}

}  // namespace

Placement Place(const Widgets& widgets, const Box& area) {
  const Rect* rect = widgets.rect;
  if (!rect) {
    const bool natural = widgets.graphic && widgets.graphic->SizesBareNode();
    return {area.Centre(), Centred(natural ? widgets.graphic->NaturalSize({0, 0}) : area.Size())};
  }

  const Box inner = rect->inset.Shrink(area);
  const Box anchored{inner.At(rect->anchor.min), inner.At(rect->anchor.max)};
  const Vec2 size = SizeOf(*rect, widgets, anchored.Size());
  if (rect->pivot) {
    const Vec2 pivot = rect->pivot->min;
    // With a size of 100 and a pivot of 0.25 the box runs from -25 to 75 about the origin.
    return {anchored.At(pivot), {-size * pivot, size * (1.f - pivot)}};
  }
  Vec2 origin = anchored.Centre();
  for (int axis = 0; axis < 2; ++axis) {
    // Keeps the node inside the edge it is anchored to: at 100 wide, an anchor of 0 moves the
    // centre by +50 and an anchor of 1 by -50.
    if (!rect->anchor.Stretches(axis)) origin[axis] += (0.5f - rect->anchor.min[axis]) * size[axis];
  }
  return {origin, Centred(size)};
}

Placement PlacementOf(const Node& node) {
  const Widgets widgets(node);
  if (widgets.canvas && widgets.canvas->IsOutermost()) return {{0, 0}, Centred(Canvas::Size())};
  const Node* parent = node.Parent();
  if (!parent) return Place(widgets, Centred(Canvas::Size()));

  const Widgets parent_widgets(*parent);
  const ChildAreas areas(parent_widgets, PlacementOf(*parent).box);
  return Place(widgets, areas[parent_widgets.layout ? node.SiblingIndex() : 0]);
}

Box OnScreen(const Node& node, const Box& box) {
  const Mat4& pose = node.WorldMatrix();
  const Vec2 centre(node.ToWorld(Vec3(box.Centre(), 0)));
  const Vec2 half = box.Size() * 0.5f;
  // Both half sides add to the reach: 100 by 100 turned by 45 degrees gives 35.4 + 35.4, so a box
  // about 141 wide.
  const Vec2 reach = glm::abs(Vec2(pose[0])) * half.x + glm::abs(Vec2(pose[1])) * half.y;
  return {centre - reach, centre + reach};
}

void LayOutNow(Node& node) { LayOutChildren(node, Widgets(node), PlacementOf(node).box); }

}  // namespace kolvar
