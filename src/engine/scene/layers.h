#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kolvar {

/// The 32 layers that cameras, rays and contacts filter by, named in content/engine.yaml.
class Layers {
 public:
  static constexpr int kCount = 32;

  /// Throws `DataError` for a name that is not listed.
  static int Index(std::string_view name);
  static std::string Name(int layer);
};

struct LayerMask {
  uint32_t bits = ~0u;

  static LayerMask Of(std::initializer_list<std::string_view> names);
  bool Contains(int layer) const { return (bits >> layer) & 1; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace kolvar
