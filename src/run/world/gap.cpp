/*
 * Describes a stretch as text, its end worked out from the width.
 */
#include "run/world/gap.h"

#include "engine/base/format.h"

namespace kolvar {

std::string EnvironmentGap::ToString() const {
  return Format("Starts at {}, ends at {}", start, End());
}

}  // namespace kolvar
