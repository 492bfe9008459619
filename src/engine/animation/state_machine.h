#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"

namespace kolvar {

/// An animation as it was read: what all copies of one animator share. Parameters of every type
/// are kept as floats, with 1 for true.
struct StateMachine {
  struct Parameter {
    std::string name;
    float initial = 0;
    bool trigger = false;
  };

  struct Condition {
    enum class Test { Equal, Unequal, Less, AtMost, Greater, AtLeast };

    bool Holds(std::span<const float> parameters) const;

    size_t parameter = 0;
    Test test = Test::Unequal;
    float value = 0;
  };

  struct Transition {
    size_t target = 0;
    std::vector<Condition> conditions;  ///< All must hold.
    bool at_end = false;                ///< Waits for the end of the clip, or of one round of it.
    bool may_repeat = true;             ///< May lead from the target to itself.
    std::optional<float> fade;          ///< In place of the target's own.
  };

  struct State {
    std::string name;
    std::vector<AnimationTrack> tracks;
    std::vector<Transition> transitions;  ///< Those from any state first; the first that fits wins.
    float length = 0;                     ///< Seconds.
    bool loop = false;
    bool backwards = false;
    float fade = 0;  ///< Seconds over which the pose blends into this state's.
    float speed = 1;
    std::optional<size_t> speed_parameter;  ///< Multiplies `speed`.
  };

  struct Layer {
    std::optional<size_t> FindState(std::string_view name) const;

    std::vector<State> states;  ///< It starts in the first.
  };

  std::optional<size_t> FindParameter(std::string_view name) const;
  const State* FindState(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<AnimatedProperty> properties;
  std::vector<Layer> layers;  ///< Each plays over those before it.
};

}  // namespace kolvar
