#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

/// The first member of a fixed pool whose node is switched off, or none.
template <class T>
T* FirstInactive(const std::vector<Ref<T>>& pool) {
  for (const Ref<T>& member : pool) {
    if (!member->GetNode()->IsActive()) return member;
  }
  return nullptr;
}

/// The frame's time for what keeps its pace in slow motion but stands while the game is paused.
inline float RealDeltaUnlessPaused() { return Time::Delta() > 0 ? Time::kRealDelta : 0; }

}  // namespace kolvar
