#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Plays a state machine of keyframed clips on its node's tree. See docs/animation.md.
///
/// Switching the node off and on restarts it and resets its parameters, except those set in the
/// frame of activation. Disabling the component only holds it where it is.
class Animator : public Component {
 public:
  Animation animation;
  ClipEvents events;       ///< This node's calls, besides those that the animation has itself.
  float speed = 1;         ///< Multiplies the speed of every state.
  bool real_time = false;  ///< Ignores the time scale, for pages shown while the game stands.

  Animator();
  ~Animator() override;

  // Naming a parameter or a state that the animation lacks logs an error.

  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  /// It stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name);

  bool HasParameter(std::string_view name) const;
  bool HasState(std::string_view name) const;

  /// Enters a state from its start, also the current one.
  void Play(std::string_view state) { Enter(state, std::nullopt); }
  void PlayOnce(std::string_view state) { Enter(state, false); }
  void PlayLooping(std::string_view state) { Enter(state, true); }

  /// Transitions are taken in the frame's animation stage, not when a parameter is set.
  const std::string& CurrentState(int layer = 0);
  /// From 0 to 1 through the current state's clip, or through this round of it.
  float Progress(int layer = 0);

  void CheckContent() override;

  KOLVAR_FIELDS(animation, events, speed, real_time)
  KOLVAR_OPERATIONS(SetTrigger, Play, PlayOnce, PlayLooping)

 private:
  class Runner;
  struct Playback;

  void OnEnable() override;

  /// Made on first use, and reset if the node has been switched off since the last.
  Playback& CurrentPlayback();
  std::optional<size_t> FindParameter(std::string_view name) const;
  void Enter(std::string_view state, std::optional<bool> loop);
  void Wake();
  void Advance(float seconds);

  std::unique_ptr<Playback> playback_;
  bool listed_ = false;  ///< With the runner.
};

}  // namespace kolvar
