#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace kolvar::playtest {

/// How a script names nodes: `Pause/Resume` is the end of a path, in which a `*` after a name
/// stands for any rest; `@Class::Operation` is a control bound to that, and `Path@Class::Operation`
/// one at or below a path. A final `[2]` picks the second of those that are shown.
class Target {
 public:
  explicit Target(std::string text);

  const std::string& Text() const { return text_; }

  /// Shown or not, in file order.
  std::vector<Node*> Matches() const;
  std::vector<Node*> Shown() const;
  /// Why none is shown.
  std::string ExplainHidden() const;

  // These throw `Failure` and say why.

  Node& FirstShown() const;
  /// The centre of the first match that a finger put there would press.
  Vec2 PointToPress() const;

 private:
  std::string text_;
  std::vector<std::string> path_;
  std::string operation_;
  std::optional<int> ordinal_;
};

/// Why a finger at the node's centre would not press it; nothing when it would.
std::optional<std::string> WhyUnreachable(const Node& node);

}  // namespace kolvar::playtest
