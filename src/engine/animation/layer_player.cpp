/*
 * Runs one layer of a state machine. `Advance` moves the clock, collects due events and changes
 * state; `Apply` then samples the current state's tracks into the shared pose and keeps the
 * result, from which the next fade starts. `Enter` is the one way into a state, and resets the
 * clock, the event cursor and the fade together.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

namespace kolvar {
namespace {

/// States of no length could hand over to each other for ever.
constexpr int kMostHandOvers = 16;
/// Sixty frames of 1/60 s must make a second, whatever floats think.
constexpr float kTimeSlack = 1e-4f;
/// A rule that divides by a frame time of 0 must not make a loop go round for ever.
constexpr float kTopSpeed = 1000;

}  // namespace

LayerPlayer::LayerPlayer(const StateMachine& machine, const StateMachine::Layer& layer,
                         std::initializer_list<const ClipEvents*> events)
    : machine_(&machine),
      layer_(&layer),
      events_(layer.states.size()),
      driven_(machine.properties.size()) {
  for (const ClipEvents* list : events) {
    for (const ClipEvents::Entry& event : list->All()) {
      if (const auto state = layer.FindState(event.state)) events_[*state].push_back(&event);
    }
  }
  // Events at one time keep the order of the lists given. `kAtEnd` is infinite and so sorts last,
  // and `PassEvents` can stop at the first event that is not due.
  for (auto& of_state : events_) std::ranges::stable_sort(of_state, {}, &ClipEvents::Entry::time);
  for (const StateMachine::State& state : layer.states) {
    for (const AnimationTrack& track : state.tracks) driven_[track.property] |= track.axes;
  }
  Restart();
}

float LayerPlayer::Progress() const { return State().length > 0 ? time_ / State().length : 1; }

void LayerPlayer::Restart() {
  // With no last pose `Enter` sets no fade, so the first state shows at once.
  last_pose_.clear();
  Enter(0, 0);
}

bool LayerPlayer::Play(std::string_view state, std::optional<bool> loop) {
  const std::optional<size_t> index = layer_->FindState(state);
  if (!index) return false;
  Enter(*index, layer_->states[*index].fade);
  // Has to follow `Enter`, which puts back the state's own setting; the override thus lasts until
  // the next state is entered.
  loop_ = loop.value_or(loop_);
  return true;
}

void LayerPlayer::Enter(size_t state, float fade) {
  state_ = state;
  time_ = 0;
  next_event_ = 0;
  loop_ = State().loop;
  entered_ = true;
  at_rest_ = false;
  fade_time_ = 0;
  fade_length_ = last_pose_.empty() ? 0 : fade;
  // The last pose already includes any unfinished fade, so interrupting one causes no jump.
  if (fade_length_ > 0) fade_from_ = last_pose_;
}

bool LayerPlayer::TakeTransition(std::span<float> parameters, bool at_end) {
  for (const StateMachine::Transition& way : State().transitions) {
    if (way.at_end != at_end || (way.target == state_ && !way.may_repeat)) continue;
    const auto holds = [&](const auto& condition) { return condition.Holds(parameters); };
    if (!std::ranges::all_of(way.conditions, holds)) continue;
    // Triggers are used up only once every condition holds, so a transition that fails leaves them
    // for others.
    for (const StateMachine::Condition& condition : way.conditions) {
      if (machine_->parameters[condition.parameter].trigger) parameters[condition.parameter] = 0;
    }
    Enter(way.target, way.fade.value_or(layer_->states[way.target].fade));
    return true;
  }
  return false;
}

void LayerPlayer::PassEvents(std::vector<const Action*>& due) {
  for (const auto& events = events_[state_]; next_event_ < events.size(); ++next_event_) {
    // An event at 5 s or at `kAtEnd` in a clip of 2 s counts as one at 2 s.
    if (std::min(events[next_event_]->time, State().length) > time_ + kTimeSlack) break;
    due.push_back(&events[next_event_]->action);
  }
}

void LayerPlayer::Advance(float seconds, std::span<float> parameters,
                          std::vector<const Action*>& due) {
  TakeTransition(parameters, /*at_end=*/false);
  for (int hand_overs = 0; hand_overs < kMostHandOvers;) {
    const StateMachine::State& state = State();
    const float factor = state.speed_parameter ? parameters[*state.speed_parameter] : 1;
    // With 0 as its first argument, max turns NaN into 0 as well as negative speeds.
    const float speed = std::min(std::max(0.f, state.speed * factor), kTopSpeed);
    const float left = state.length - time_;
    const bool ends = seconds * speed + kTimeSlack >= left;
    // Real seconds used up to the clip's end. With 0.1 s to pass at speed 2 and 0.1 s of clip
    // left, 0.05 s is spent and 0.05 s goes to the next round or state. The slack can put `left` a
    // little beyond reach, so the minimum keeps `seconds` from going negative.
    const float spent = !ends ? seconds : speed > 0 ? std::min(left / speed, seconds) : 0;
    time_ = ends ? state.length : time_ + seconds * speed;
    fade_time_ += spent;
    seconds -= spent;
    // Comes before any transition or new round, as both reset the cursor and would lose the events
    // at the end.
    PassEvents(due);
    at_rest_ = speed == 0;
    if (!ends) break;

    if (TakeTransition(parameters, /*at_end=*/true)) {
      ++hand_overs;
    } else if (loop_ && state.length > kTimeSlack) {
      time_ = 0;
      next_event_ = 0;
    } else {
      fade_time_ += seconds;
      at_rest_ = true;
      break;
    }
  }
  // A state that was just entered has not had its own transitions looked at.
  at_rest_ = at_rest_ && !entered_ && fade_time_ >= fade_length_;
}

void LayerPlayer::Apply(std::vector<Vec4>& pose) {
  const StateMachine::State& state = State();
  const float time = state.backwards ? state.length - time_ : time_;
  for (const AnimationTrack& track : state.tracks) track.Apply(time, pose[track.property]);
  if (fade_time_ < fade_length_) Fade(pose);
  last_pose_ = pose;
}

void LayerPlayer::Fade(std::vector<Vec4>& pose) const {
  const float remaining = 1 - Eased(Ease::Smooth, fade_time_ / fade_length_);
  for (size_t index = 0; index < pose.size(); ++index) {
    const AnimatedProperty& property = machine_->properties[index];
    if (property.IsStepped()) continue;
    for (int axis = 0; axis < 4; ++axis) {
      // `driven_` covers all states of the layer, so an axis that only the previous state drove
      // fades back to the pose below instead of jumping.
      if (!(driven_[index] >> axis & 1)) continue;
      float& value = pose[index][axis];
      const float from = fade_from_[index][axis];
      const bool angle = property.kind == AnimatedProperty::Kind::Rotation;
      value += (angle ? AngleBetween(value, from) : from - value) * remaining;
    }
  }
}

}  // namespace kolvar
