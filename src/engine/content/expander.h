#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace kolvar {

// Notes that expansion leaves on a node. No authored key begins with "$".
inline constexpr std::string_view kFileNote = "$file";    ///< Where the node is written.
inline constexpr std::string_view kAliasNote = "$alias";  ///< Its name inside its template.

/// Resolves `use`, `with`, `slot`, `if`, `repeat` and `each` in an authored node and all below
/// it, leaving plain nodes: pose, components and children. docs/content.md describes each.
/// Throws `DataError`.
Json ExpandNode(const Json& authored, const std::string& file);

/// As a static object: lets a node's `key: NAME` stand for the children that `make` gives, which
/// `with` can then change like those of a template.
class ChildSource {
 public:
  using Make = Json::List (*)(const std::string& name);
  ChildSource(std::string key, Make make);
};

}  // namespace kolvar
