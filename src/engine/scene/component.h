#pragma once

#include <string>
#include <string_view>

#include "engine/content/declare.h"
#include "engine/scene/event.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace kolvar {

/// A piece of behaviour on a node. docs/architecture.md describes the life cycle.
class Component : public Object {
 public:
  Node* GetNode() const { return node_; }
  /// "Path/Of/Node@Class".
  std::string Describe() const override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled on a node that is active in the world: between `OnEnable` and `OnDisable`.
  bool IsLive() const { return live_; }

  /// Removes this component, not its node, at the end of the frame.
  void DestroyComponent();

  /// Calls after `seconds` of game time, even if the node is off by then. Calls of one name stack.
  void Delay(std::string name, float seconds, Callback<> call);
  void Delay(float seconds, Callback<> call) { Delay("", seconds, std::move(call)); }
  void CancelDelayed(std::string_view name);
  bool IsDelayed(std::string_view name) const;

  /// Runs it up to its first wait. It ends when the node is switched off, and does not begin on
  /// a node that is off.
  Ref<RunningSequence> Run(Sequence sequence);
  void StopSequences();

  /// Once a whole file has been read, also for templates and inactive nodes: throw `DataError`
  /// for what no single field can tell is wrong.
  virtual void CheckContent() {}
  /// An animation has written to the authored fields.
  virtual void OnFieldsChanged() {}

 protected:
  /// The node is active for the first time. Authored fields are set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame step and after everything in its scene has been created.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created. References to whatever goes with it still hold.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class World;

  enum Step { kPhysicsStep, kFrameStep, kLateStep, kStepCount };

  // Override these freely. They are private because these versions take the component off that
  // step's list, so an override must not call them.
  virtual void OnPhysicsStep() { wants_step_[kPhysicsStep] = false; }
  virtual void OnFrame() { wants_step_[kFrameStep] = false; }
  virtual void OnLateFrame() { wants_step_[kLateStep] = false; }

  /// Runs whichever of create, enable and disable the node's state calls for.
  void CatchUp();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool has_run_sequences_ = false;
  bool wants_step_[kStepCount] = {true, true, true};
  bool listed_for_step_[kStepCount] = {};
};

}  // namespace kolvar
