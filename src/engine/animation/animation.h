#pragma once

#include <memory>
#include <vector>

#include "engine/animation/clip_events.h"

namespace kolvar {

struct StateMachine;

/// A state machine together with the nodes, components and operations that it means where it is
/// used. Content gives the name of a file in animations/, or the same map in place.
struct Animation {
  void Read(const Json& value, const ReadContext& context);
  void Redirect(const CopyMap& copies);

  std::shared_ptr<const StateMachine> machine;
  std::vector<Ref<Object>> targets;  ///< One for each of the machine's properties.
  ClipEvents events;
};

}  // namespace kolvar
