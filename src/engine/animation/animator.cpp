/*
 * Plays an animation's layers on the properties they are bound to. Setters and Play only change
 * the Playback and wake the animator; the Runner advances the listed animators in the animation
 * stage. There the layers move on, the pose they make together is written, and the events that
 * came due are called last. An animator that is at rest or no longer live drops off the list until
 * Wake puts it back. Wake expects a Playback, so its callers go through CurrentPlayback first.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/layer_player.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/scene/world.h"

namespace kolvar {

KOLVAR_COMPONENT(Animator)

struct Animator::Playback {
  Playback(const Animation& animation, const ClipEvents& more_events)
      : machine(*animation.machine) {
    // Property i belongs to target i, so the two lists must be equally long and in the same order.
    for (size_t i = 0; i < machine.properties.size(); ++i) {
      properties.emplace_back(machine.properties[i], animation.targets[i]);
    }
    for (const StateMachine::Layer& layer : machine.layers) {
      layers.push_back(LayerPlayer(machine, layer, {&animation.events, &more_events}));
    }
    Reset();
  }

  void Reset() {
    parameters.clear();
    for (const auto& parameter : machine.parameters) parameters.push_back(parameter.initial);
    for (LayerPlayer& layer : layers) layer.Restart();
    shown = false;
    busy = true;
  }

  void ShowPose() {
    bool entered = false;
    // Every layer is asked, without stopping at the first that says yes, so that none carries its
    // mark over to the next pose.
    for (LayerPlayer& layer : layers) entered |= layer.TakeEntered();
    pose.clear();
    for (BoundProperty& property : properties) {
      if (entered) property.AdoptOutsideChange();
      // The pose starts from the rest values, which the layers then change in their order; a
      // property that no layer touches is written back at rest.
      pose.push_back(property.Rest());
    }
    for (LayerPlayer& layer : layers) layer.Apply(pose);
    // Marked before the writes, so that a reset which happens during them still leaves it false.
    shown = true;
    for (size_t i = 0; i < properties.size(); ++i) properties[i].Set(pose[i]);
  }

  const StateMachine& machine;
  std::vector<float> parameters;
  std::vector<LayerPlayer> layers;
  std::vector<BoundProperty> properties;
  std::vector<Vec4> pose;

  bool busy = true;
  bool shown = false;  ///< Since the last reset.
  uint32_t times_switched_off = 0;
  std::optional<int64_t> used_while_off;  ///< The frame.
};

/// Advances the animators that have something to do. The others cost nothing.
class Animator::Runner : public Object {
 public:
  Runner() { World::On(Stage::Animation).Add(this, &Runner::Run); }

  void Add(Animator& animator) { animators_.emplace_back(&animator); }

 private:
  // By index: events and tracks switch more animators on.
  void Run() {
    // The size is read anew each round, so an animator added during the loop still has its turn in
    // this frame.
    for (size_t i = 0; i < animators_.size(); ++i) {
      if (Animator* animator = Live(i)) {
        const float delta = animator->real_time ? Time::kRealDelta : Time::Delta();
        // A negative speed holds the animation still. At speed 2, a frame of 0.02 s advances it by
        // 0.04 s.
        RunProtected(*animator, [&] { animator->Advance(delta * std::max(animator->speed, 0.f)); });
      }
    }
    // One that was restarted after its turn must not be drawn in its old pose.
    for (size_t i = 0; i < animators_.size(); ++i) {
      // CurrentPlayback itself notices that the node was switched off and on, and resets.
      // Advancing by 0 then shows the starting pose without using up time.
      if (Animator* animator = Live(i); animator && !animator->CurrentPlayback().shown) {
        RunProtected(*animator, [&] { animator->Advance(0); });
      }
    }
    std::erase_if(animators_, [](Animator* animator) {
      if (!animator) return true;
      // The flag is renewed together with the list, so that Wake neither adds an animator twice
      // nor takes a dropped one for listed.
      animator->listed_ = animator->IsLive() && animator->playback_->busy;
      return !animator->listed_;
    });
  }

  Animator* Live(size_t index) const {
    Animator* animator = animators_[index];
    return animator && animator->IsLive() ? animator : nullptr;
  }

  std::vector<Ref<Animator>> animators_;
};

// Defined here because the unique_ptr needs the complete Playback to destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::CheckContent() {
  if (!animation.machine) throw DataError("animation: is required");
  // Only this component's own events need the check, since those inside the animation were counted
  // into the state's length when it was read.
  for (const ClipEvents::Entry& event : events.All()) {
    const StateMachine::State* state = animation.machine->FindState(event.state);
    if (!state) throw DataError(Format("events: there is no state {}", event.state));
    if (event.time != ClipEvents::kAtEnd && event.time > state->length) {
      throw DataError(Format("events: {} lasts only {} s", event.state, state->length));
    }
  }
}

void Animator::OnEnable() {
  if (!animation.machine) return;
  CurrentPlayback();
  Wake();
}

Animator::Playback& Animator::CurrentPlayback() {
  if (!animation.machine) throw EmptyReference(Describe() + " has no animation");
  if (!playback_) playback_ = std::make_unique<Playback>(animation, events);
  Playback& playback = *playback_;

  const Node& node = *GetNode();
  const bool was_switched_off = playback.times_switched_off != node.TimesSwitchedOff();
  // Parameters set while the node is off last only for that frame. Set in frame 10, they survive
  // an activation in frame 10, but one in frame 12 resets them.
  const bool set_too_early = playback.used_while_off && playback.used_while_off != Time::Frame();
  if (was_switched_off || set_too_early) playback.Reset();
  playback.times_switched_off = node.TimesSwitchedOff();
  playback.used_while_off = node.IsActiveInWorld() ? std::nullopt : std::optional(Time::Frame());
  return playback;
}

void Animator::Wake() {
  playback_->busy = true;
  // IsLive is tested first, so an animator that is not live stays unlisted, and OnEnable can list
  // it later.
  if (IsLive() && !std::exchange(listed_, true)) Service<Runner>().Add(*this);
}

void Animator::Advance(float seconds) {
  Playback& playback = CurrentPlayback();
  std::vector<const Action*> due;
  for (LayerPlayer& layer : playback.layers) layer.Advance(seconds, playback.parameters, due);
  // Settled before the events run, so that an event which sets a parameter here can make the
  // animator busy again and keep it listed.
  playback.busy = !std::ranges::all_of(playback.layers, &LayerPlayer::IsAtRest);
  playback.ShowPose();
  // Every event that was passed is made, even if an earlier one switches the node off.
  for (const Action* action : due) action->Invoke();
}

bool Animator::HasParameter(std::string_view name) const {
  // Tests whether an index was found, not its value, so the first parameter, at index 0, counts
  // too.
  return animation.machine && animation.machine->FindParameter(name);
}

bool Animator::HasState(std::string_view name) const {
  return animation.machine && animation.machine->FindState(name);
}

std::optional<size_t> Animator::FindParameter(std::string_view name) const {
  const auto index = animation.machine ? animation.machine->FindParameter(name) : std::nullopt;
  if (!index) Log::Error("{}: there is no parameter {}", Describe(), name);
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  const std::optional<size_t> index = FindParameter(name);
  // Writing the value that is already there does not wake an animator at rest, so setting it every
  // frame is cheap.
  if (index && std::exchange(CurrentPlayback().parameters[*index], value) != value) Wake();
}

float Animator::GetFloat(std::string_view name) {
  const std::optional<size_t> index = FindParameter(name);
  // An unknown name is logged and reads as 0, hence as false through GetBool.
  return index ? CurrentPlayback().parameters[*index] : 0;
}

void Animator::Enter(std::string_view state, std::optional<bool> loop) {
  for (LayerPlayer& layer : CurrentPlayback().layers) {
    // State names are unique across the layers, so at most one layer takes the call and the others
    // play on.
    if (layer.Play(state, loop)) return Wake();
  }
  Log::Error("{}: there is no state {}", Describe(), state);
}

const std::string& Animator::CurrentState(int layer) {
  // A layer number out of range, negative ones included, throws std::out_of_range.
  return CurrentPlayback().layers.at(layer).State().name;
}

float Animator::Progress(int layer) { return CurrentPlayback().layers.at(layer).Progress(); }

}  // namespace kolvar
