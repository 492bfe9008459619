/*
 * Runs the world one frame at a time: Step raises the stages and calls components, delayed calls
 * and sequences in a fixed order. A component waits in pending_starts_ until it has started and
 * then sits in one list for each step it wants. What is on the doomed lists is destroyed in
 * RunDestruction, after the late step. These lists hold Refs, so an entry whose target has gone
 * reads as none.
 */
#include "engine/scene/world.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"

namespace kolvar {
namespace {

World* current = nullptr;

template <class Test>
Node* FirstActive(const std::vector<Node*>& nodes, const Test& test) {
  for (Node* node : nodes) {
    if (!node->IsActiveInWorld()) continue;
    if (Node* found = test(*node) ? node : FirstActive(node->Children(), test)) return found;
  }
  return nullptr;
}

}  // namespace

void detail::AtWorldEnd(std::function<void()> clean_up) {
  World::Current().clean_ups_.push_back(std::move(clean_up));
}

World::World() {
  if (current) throw std::logic_error("there is a world already");
  current = this;
  Time::state_ = {};
}

World::~World() {
  while (!roots_.empty()) DestroyNow({roots_.begin(), roots_.end()});
  DestroyNow({offstage_roots_.begin(), offstage_roots_.end()});
  // Last registered, first run. Each is taken off the list before it runs, so one may register
  // another; current is still set for that.
  while (!clean_ups_.empty()) {
    const auto clean_up = std::move(clean_ups_.back());
    clean_ups_.pop_back();
    clean_up();
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

void World::Step(bool draw) {
  Scheduler& scheduler = Service<Scheduler>();
  ++Time::state_.frame;
  On(Stage::Input).Raise();
  On(Stage::Web).Raise();
  AdvanceTime();
  // Comes before the starts, so that a new scene's components can start in this frame.
  SceneLoader::Advance();
  RunPendingStarts();
  RunPhysicsSteps();
  RunSteps(Component::kFrameStep, &Component::OnFrame);
  scheduler.RunDelayedCalls();
  scheduler.ResumeSequences(false);
  On(Stage::Animation).Raise();
  RunSteps(Component::kLateStep, &Component::OnLateFrame);
  RunDestruction();
  On(Stage::Settle).Raise();
  On(Stage::Commit).Raise();
  if (draw) On(Stage::Draw).Raise();
  scheduler.ResumeSequences(true);
  On(Stage::EndOfFrame).Raise();
}

void World::AdvanceTime() {
  Time::State& time = Time::state_;
  // A frame counts as a fixed length, whatever the clock says: at scale 0.5 game time gains half
  // of it, at 0 nothing.
  const double elapsed = static_cast<double>(time.scale) / Time::kFramesPerSecond;
  time.delta = static_cast<float>(elapsed);
  time.now += elapsed;
  time.physics_debt += elapsed;
}

void World::Enlist(Component& component) {
  if (!component.started_) {
    pending_starts_.emplace_back(&component);
    return;
  }
  for (int step = 0; step < Component::kStepCount; ++step) {
    // The flag keeps a component from being listed twice when it is switched off and on again
    // before RunSteps has dropped it.
    if (component.wants_step_[step] && !std::exchange(component.listed_for_step_[step], true)) {
      stepped_[step].emplace_back(&component);
    }
  }
}

// The list grows as starts switch other things on; those start in this frame too.
void World::RunPendingStarts() {
  for (size_t i = 0; i < pending_starts_.size(); ++i) {
    Component* component = pending_starts_[i];
    // Setting started_ here makes a second entry for the same component do nothing. One that is
    // not live stays unstarted and needs a new Enlist.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    Enlist(*component);
    RunProtected(*component, [&] { component->OnStart(); });
  }
  pending_starts_.clear();
}

void World::RunPhysicsSteps() {
  // The remainder is carried over: with a step of 0.02 and a debt of 0.05, two steps run and 0.01
  // stays.
  while (Time::state_.physics_debt >= Time::kPhysicsStep) {
    Time::state_.physics_debt -= Time::kPhysicsStep;
    RunSteps(Component::kPhysicsStep, &Component::OnPhysicsStep);
    On(Stage::Physics).Raise();
  }
}

void World::RunSteps(Component::Step step, void (Component::*callback)()) {
  std::vector<Ref<Component>>& listed = stepped_[step];
  // Components listed by a callback wait for the next pass. The entry is looked up by index, as
  // the list may be reallocated.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i];
    if (component && component->live_) RunProtected(*component, [&] { (component->*callback)(); });
  }
  std::erase_if(listed, [step](Component* component) {
    if (!component) return true;
    component->listed_for_step_[step] = component->live_ && component->wants_step_[step];
    return !component->listed_for_step_[step];
  });
}

void World::End(Component& component) {
  if (std::exchange(component.ended_, true)) return;
  component.CatchUp();
  if (component.created_) RunProtected(component, [&] { component.OnDestroy(); });
}

void World::RunDestruction() {
  while (!doomed_components_.empty() || !doomed_nodes_.empty()) {
    // Taken out whole, because OnDestroy may doom more; the outer loop picks those up.
    for (Component* component : std::exchange(doomed_components_, {})) {
      if (!component) continue;
      End(*component);
      auto& siblings = component->node_->components_;
      const auto entry = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      const std::unique_ptr<Component> removed = std::move(*entry);
      siblings.erase(entry);
    }
    DestroyNow(std::exchange(doomed_nodes_, {}));
  }
}

void World::DestroyNow(const std::vector<Ref<Node>>& nodes) {
  // Works in three passes: all nodes are marked, then all components end, and only then are the
  // nodes deleted, so that an OnDestroy can still reach the others.
  for (Node* node : nodes) {
    if (!node) continue;
    node->doomed_ = true;
    node->RefreshActivity();
  }
  for (Node* node : nodes) {
    if (!node) continue;
    for (Component* component : node->GetAllBelow<Component>()) End(*component);
  }
  for (Node* node : nodes) delete node;
}

void World::DestroyAllButPermanent() {
  std::vector<Ref<Node>> passing;
  for (Node* root : roots_) {
    if (!root->permanent_) passing.emplace_back(root);
  }
  DestroyNow(passing);
}

Node* World::CreateOffstage(std::string name) {
  auto* node = new Node(std::move(name));
  node->offstage_ = true;
  node->Link(nullptr);
  return node;
}

void World::BringOnStage(Node& root, Node* parent) {
  root.Unlink();
  // The flag changes between the two calls, so Unlink sees the root as offstage and Link sees it
  // as on stage.
  root.offstage_ = false;
  root.Link(parent);
  root.RefreshActivity();
}

int World::NodeCount() {
  int count = 0;
  for (Node* root : Roots()) root->ForEachInTree([&](Node&) { ++count; });
  return count;
}

Node* World::FindNode(std::string_view name) {
  return FirstActive(Roots(), [&](const Node& node) { return node.Name() == name; });
}

}  // namespace kolvar
