#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/query.h"
#include "support/world_test.h"

namespace kolvar {

class InterfaceTest : public WorldTest {
 protected:
  /// A canvas with these children, which `Named` then finds.
  void Show(const std::string& children) {
    canvas_ = Build("{'name': 'Canvas', 'Canvas': {}, 'children': [" + children + "]}");
    Step();
  }

  Node& Named(std::string_view name) { return *Ref<Node>(canvas_->FindBelow(name)); }
  Vec2 CentreOf(std::string_view name) { return ScreenBoxOf(Named(name))->Centre(); }

  /// Left, bottom, right and top, to the nearest pixel.
  std::array<int, 4> EdgesOf(std::string_view name) {
    const Box box = *ScreenBoxOf(Named(name));
    return {RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x),
            RoundToInt(box.max.y)};
  }

  Ref<Node> canvas_;
};

}  // namespace kolvar
