/*
 * Drives a component through create, enable and disable, and forwards its delays and sequences to
 * the scheduler. `SetEnabled` and the node both end in `CatchUp`, which compares the recorded
 * state with the wanted one, so repeated calls do nothing.
 */
#include "engine/scene/component.h"

#include "engine/content/component_type.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/scene/world_local.h"

namespace kolvar {

std::string Component::Describe() const {
  const ComponentType* type = ComponentType::Of(*this);
  return (node_ ? node_->Path() : "") + "@" + (type ? type->Name() : Object::Describe());
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before it joins a node, a component only records the flag; `Node::Add` catches up later.
  if (node_) CatchUp();
}

void Component::DestroyComponent() { World::Current().DestroyLater(*this); }

void Component::CatchUp() {
  // The flag is set before `OnCreate` runs, so a nested `CatchUp` cannot create it twice.
  if (node_->IsActiveInWorld() && !ended_ && !std::exchange(created_, true)) {
    RunProtected(*this, [this] { OnCreate(); });
  }
  // Read after `OnCreate`, which may itself have switched the component or the node.
  const bool live = enabled_ && !ended_ && node_->IsActiveInWorld();
  if (live == live_) return;
  // Set before the callback, so that a switch made inside it sees the new state.
  live_ = live;
  if (live) World::Current().Enlist(*this);
  RunProtected(*this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Delay(std::string name, float seconds, Callback<> call) {
  Service<Scheduler>().Delay(*this, std::move(name), seconds, std::move(call));
}

void Component::CancelDelayed(std::string_view name) { Service<Scheduler>().Cancel(*this, name); }

bool Component::IsDelayed(std::string_view name) const {
  return Service<Scheduler>().IsPending(*this, name);
}

Ref<RunningSequence> Component::Run(Sequence sequence) {
  if (!node_->IsActiveInWorld()) return nullptr;
  has_run_sequences_ = true;
  return Service<Scheduler>().Run(*this, std::move(sequence));
}

void Component::StopSequences() {
  // The flag spares the scheduler a call for components that ran nothing since the last stop.
  if (std::exchange(has_run_sequences_, false)) Service<Scheduler>().StopSequences(*this);
}

}  // namespace kolvar
