#include "engine/ui/rect.h"

#include "engine/content/register.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"

namespace kolvar {
namespace {

struct NamedAnchor {
  std::string_view name;
  float x0, y0, x1, y1;
};

// clang-format off
constexpr NamedAnchor kNamedAnchors[] = {
    {"top-left", 0, 1, 0, 1},    {"top", .5, 1, .5, 1},      {"top-right", 1, 1, 1, 1},
    {"left", 0, .5, 0, .5},      {"center", .5, .5, .5, .5}, {"right", 1, .5, 1, .5},
    {"bottom-left", 0, 0, 0, 0}, {"bottom", .5, 0, .5, 0},   {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},        {"fill-x", 0, .5, 1, .5},   {"fill-y", .5, 0, .5, 1},
    {"fill-top", 0, 1, 1, 1},    {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},   {"fill-right", 1, 0, 1, 1},
};
// clang-format on

/// Two numbers are repeated to make four.
Vec4 ReadTwoOrFour(const Json& value, std::string_view expected) {
  if (!value.IsList()) value.Reject(expected);
  const Json::List& numbers = value.AsList();
  if (numbers.size() != 2 && numbers.size() != 4) value.Reject(expected);
  Vec4 four;
  for (int i = 0; i < 4; ++i) four[i] = numbers[i % numbers.size()].AsFloat();
  return four;
}

}  // namespace

KOLVAR_COMPONENT(Rect)

void Anchor::Read(const Json& value, const ReadContext&) {
  for (const NamedAnchor& named : kNamedAnchors) {
    if (!value.IsString() || value.AsString() != named.name) continue;
    *this = {{named.x0, named.y0}, {named.x1, named.y1}};
    return;
  }
  const Vec4 corners = ReadTwoOrFour(
      value, "center, top-right, fill, fill-bottom or the like, [x, y] or [x0, y0, x1, y1]");
  *this = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void Insets::Read(const Json& value, const ReadContext&) {
  const Vec4 sides = value.IsNumber()
                         ? Vec4(value.AsFloat())
                         : ReadTwoOrFour(value, "a number, [x, y] or [left, top, right, bottom]");
  *this = {{sides.x, sides.w}, {sides.z, sides.y}};
}

Box Rect::LocalBox() const { return PlacementOf(*GetNode()).box; }

// So that a rule can use the node's world position in the frame it appears. The members of a
// layout depend on each other, and wait for the frame's end.
void Rect::OnEnable() {
  Node& node = *GetNode();
  if (node.Parent() && !node.Parent()->Get<Layout>()) {
    node.SetAnchorPoint(PlacementOf(node).origin);
  }
}

}  // namespace kolvar
