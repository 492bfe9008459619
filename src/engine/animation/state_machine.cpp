/*
 * Answers questions about a loaded state machine: whether a condition holds for the current
 * parameters, and where a named parameter or state is. Lookups are linear and take the first
 * match. They give indices, or for a state of the whole machine a pointer.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

namespace kolvar {
namespace {

template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) return std::nullopt;
  return found - list.begin();
}

}  // namespace

bool StateMachine::Condition::Holds(std::span<const float> parameters) const {
  const float current = parameters[parameter];
  switch (test) {
    case Test::Equal:
      // An exact comparison of floats, which suits switches and whole numbers kept as floats.
      return current == value;
    case Test::Unequal:
      return current != value;
    case Test::Less:
      return current < value;
    case Test::AtMost:
      return current <= value;
    case Test::Greater:
      return current > value;
    case Test::AtLeast:
      return current >= value;
  }
  return false;
}

std::optional<size_t> StateMachine::Layer::FindState(std::string_view name) const {
  return IndexOf(states, name);
}

std::optional<size_t> StateMachine::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

const StateMachine::State* StateMachine::FindState(std::string_view name) const {
  for (const Layer& layer : layers) {
    // Layers are searched in order, so the earliest wins when two share a state's name. The
    // pointer lasts only while `layers` and its states stay unchanged.
    if (const auto index = layer.FindState(name)) return &layer.states[*index];
  }
  return nullptr;
}

}  // namespace kolvar
