#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip_events.h"
#include "engine/animation/state_machine.h"

namespace kolvar {

/// Where one layer of one animator stands: its state, the time in it and the fade into it.
class LayerPlayer {
 public:
  /// The machine and the events must outlive it.
  LayerPlayer(const StateMachine& machine, const StateMachine::Layer& layer,
              std::initializer_list<const ClipEvents*> events);

  const StateMachine::State& State() const { return layer_->states[state_]; }
  /// From 0 to 1 through the clip, or through this round of it.
  float Progress() const;
  /// Nothing more will happen until a parameter changes.
  bool IsAtRest() const { return at_rest_; }
  /// Whether a state has been entered since this was last asked.
  bool TakeEntered() { return std::exchange(entered_, false); }

  void Restart();
  /// False when the layer has no such state. `loop` overrides the state's own.
  bool Play(std::string_view state, std::optional<bool> loop);

  /// Takes the transition that the parameters call for, using up its triggers, and lets time
  /// pass. The events that it passes are added to `due`.
  void Advance(float seconds, std::span<float> parameters, std::vector<const Action*>& due);
  /// Plays the layer over `pose`, which has a value for each of the machine's properties.
  void Apply(std::vector<Vec4>& pose);

 private:
  void Enter(size_t state, float fade);
  bool TakeTransition(std::span<float> parameters, bool at_end);
  void PassEvents(std::vector<const Action*>& due);
  void Fade(std::vector<Vec4>& pose) const;

  const StateMachine* machine_;
  const StateMachine::Layer* layer_;
  std::vector<std::vector<const ClipEvents::Entry*>> events_;  ///< For each state, by time.
  std::vector<Axes> driven_;  ///< For each property, what any of the layer's tracks drives.

  size_t state_ = 0;
  float time_ = 0;
  size_t next_event_ = 0;
  bool loop_ = false;
  bool entered_ = true;
  bool at_rest_ = false;

  float fade_length_ = 0;
  float fade_time_ = 0;
  std::vector<Vec4> last_pose_;  ///< Empty until the layer has been shown.
  std::vector<Vec4> fade_from_;
};

}  // namespace kolvar
