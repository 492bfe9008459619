#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

/// Where the lanes and pavements of a run lie across the road.
class Lines : public Component {
 public:
  std::vector<float> LinesZ;  ///< From the run's set-up on. Lane 0 has the largest z.
  /// Where the driver walks when he gets out: the far pavement, then the one near the passengers.
  std::array<float, 2> SideWalksZ{};

  void Init(std::vector<float> lanes_z) { LinesZ = std::move(lanes_z); }
  float GetLineZ(int line_index) const { return LinesZ.at(line_index); }
  int Count() const { return static_cast<int>(LinesZ.size()); }
  bool HasLine(int line_index) const { return line_index >= 0 && line_index < Count(); }

  KOLVAR_FIELDS(SideWalksZ)
};

}  // namespace kolvar
