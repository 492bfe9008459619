/*
 * Deals a box out to child nodes as a line or a grid, and works out how large a box they need. A
 * line measures its children, squeezes those that yield, then shares out what is left; measuring
 * goes through Place, which may ask a nested layout for its size. Cells include the inactive
 * children, because callers look them up by sibling index.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/ui/placement.h"

namespace kolvar {

KOLVAR_COMPONENT(Row)
KOLVAR_COMPONENT(Column)
KOLVAR_COMPONENT(Grid)

std::vector<LineLayout::Need> LineLayout::Needs(float breadth) const {
  Box room;
  room.max[1 - Axis()] = std::max(breadth, 0.f);

  std::vector<Need> needs;
  for (const Node* child : GetNode()->Children()) {
    Need& need = needs.emplace_back();
    if (!child->IsActive()) continue;
    const Widgets widgets(*child);
    need.active = true;
    need.size = Place(widgets, room).box.Size();
    if (widgets.rect) {
      // Place took the inset off, so it goes back on: 100 wide with 10 on each side needs a cell
      // of 120.
      need.size += widgets.rect->inset.Total();
      need.stretches = widgets.rect->anchor.Stretches(Axis());
    } else if (widgets.graphic) {
      need.yields = !widgets.graphic->SizesBareNode();
      if (need.yields) need.size = widgets.graphic->NaturalSize(room.max);
    } else {
      need.stretches = true;
    }
  }
  return needs;
}

float LineLayout::Length(const std::vector<Need>& needs) const {
  // Leaves one gap fewer than there are children: three of 100 with a spacing of 8 give -8 + 3 *
  // 108 = 316.
  float length = -spacing;
  for (const Need& need : needs) {
    if (need.active) length += need.size[Axis()] + spacing;
  }
  return std::max(length, 0.f);
}

void LineLayout::Squeeze(std::vector<Need>& needs, float room) const {
  const float excess = Length(needs) - room;
  float yielding = 0;
  for (const Need& need : needs) yielding += need.yields ? need.size[Axis()] : 0;
  // If shrinking the yielding children to nothing would not free enough, the line is left to
  // overflow. This also keeps a zero out of the division below.
  if (excess <= 0 || yielding <= excess) return;
  for (Need& need : needs) {
    // Lengths of 150 and 250 that are 100 over are scaled by 1 - 100 / 400, to 112.5 and 187.5.
    if (need.yields) need.size[Axis()] *= 1 - excess / yielding;
  }
}

Vec2 LineLayout::NaturalSize(Vec2 given) const {
  const int across = 1 - Axis();
  const std::vector<Need> needs = Needs(given[across] - padding.Total()[across]);
  Vec2 size(0);
  size[Axis()] = Length(needs);
  for (const Need& need : needs) size[across] = std::max(size[across], need.size[across]);
  return size + padding.Total();
}

std::vector<Box> LineLayout::Cells(const Box& box) const {
  const int axis = Axis();
  const Box inner = padding.Shrink(box);
  std::vector<Need> needs = Needs(inner.Size()[1 - axis]);
  Squeeze(needs, inner.Size()[axis]);
  const auto stretchers = static_cast<float>(std::ranges::count_if(needs, &Need::stretches));
  const float spare = inner.Size()[axis] - Length(needs);
  const float share = stretchers > 0 ? std::max(spare, 0.f) / stretchers : 0;

  // What the stretching children did not take is split by `gather`: of 200 spare, 0, 100 or 200
  // goes before the first child for Start, Center and End. A negative spare moves the line back in
  // the same way.
  float from_start = (spare - share * stretchers) * 0.5f * static_cast<float>(gather);
  std::vector<Box> cells;
  for (const Need& need : needs) {
    const float length = need.size[axis] + (need.stretches ? share : 0);
    Box& cell = cells.emplace_back(inner);
    cell.min[axis] =
        StartsHigh() ? inner.max[axis] - from_start - length : inner.min[axis] + from_start;
    cell.max[axis] = cell.min[axis] + length;
    if (need.active) from_start += length + spacing;
  }
  return cells;
}

int Grid::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  // A row of n cells has n - 1 gaps, so one spacing is added to the width: 424 + 8 over 100 + 8
  // gives 4. The result is at least 1, as callers divide by it.
  return std::max(1, FloorToInt((width - padding.Total().x + spacing.x) / (cell.x + spacing.x)));
}

Vec2 Grid::NaturalSize(Vec2 given) const {
  const int count = static_cast<int>(std::ranges::count_if(GetNode()->Children(), &Node::IsActive));
  const int across = ColumnsIn(given.x);
  const Vec2 cells(across, (count + across - 1) / across);
  return glm::max(cells * (cell + spacing) - spacing, 0.f) + padding.Total();
}

std::vector<Box> Grid::Cells(const Box& box) const {
  const Box inner = padding.Shrink(box);
  const int across = ColumnsIn(box.Size().x);
  const Vec2 pitch = cell + spacing;
  const Vec2 first(inner.Centre().x - (static_cast<float>(across) * pitch.x - spacing.x) / 2,
                   inner.max.y - cell.y);

  std::vector<Box> cells;
  int index = 0;
  for (const Node* child : GetNode()->Children()) {
    const int column = right_to_left ? across - 1 - index % across : index % across;
    const Vec2 corner = first + pitch * Vec2(column, -(index / across));
    cells.push_back({corner, corner + cell});
    // An inactive child gets the same cell as the next active one.
    if (child->IsActive()) ++index;
  }
  return cells;
}

}  // namespace kolvar
