#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world_local.h"

namespace kolvar {

/// The points of a frame at which the engine's services work, in order.
enum class Stage {
  Input,
  Web,
  Physics,    ///< Once for each physics step, after the components' own.
  Animation,  ///< After frame steps, delayed calls and sequences; before late steps.
  Settle,     ///< Nothing moves any more in this frame: lay out, update sound.
  Commit,
  Draw,  ///< Only in frames that are drawn.
  EndOfFrame,
};

/// Every node, and the frame that drives them. One exists at a time; its end resets everything.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  /// Runs one frame of 1/60 s.
  void Step(bool draw = false);

  static Event<>& On(Stage stage) { return Current().stages_[static_cast<size_t>(stage)]; }

  static const std::vector<Node*>& Roots() { return Current().roots_; }
  static int NodeCount();
  /// The first active node of that name.
  static Node* FindNode(std::string_view name);

  /// Every `T` on an active node. It walks the whole tree: not for every frame.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Node* root : Roots()) {
      root->ForEachInTree([&](Node& node) {
        if (T* match = node.IsActiveInWorld() ? node.Get<T>() : nullptr) found.push_back(match);
      });
    }
    return found;
  }

  // For loaders. Nothing in an offstage tree is active, and nothing finds it.

  Node* CreateOffstage(std::string name);
  /// Hangs an offstage tree under `parent`, or among the roots, keeping its local pose.
  void BringOnStage(Node& root, Node* parent);
  /// Never from inside a step of theirs. All their last steps run before the first is freed.
  void DestroyNow(const std::vector<Ref<Node>>& nodes);
  void DestroyAllButPermanent();

 private:
  friend class Component;
  friend class Node;
  friend void detail::AtWorldEnd(std::function<void()>);

  void DestroyLater(Node& node) { doomed_nodes_.emplace_back(&node); }
  void DestroyLater(Component& component) { doomed_components_.emplace_back(&component); }
  void Enlist(Component& component);
  void AdvanceTime();
  void RunPendingStarts();
  void RunPhysicsSteps();
  void RunSteps(Component::Step step, void (Component::*callback)());
  void RunDestruction();
  static void End(Component& component);

  std::vector<Node*> roots_;
  std::vector<Node*> offstage_roots_;
  std::vector<Ref<Component>> pending_starts_;
  std::array<std::vector<Ref<Component>>, Component::kStepCount> stepped_;
  std::vector<Ref<Node>> doomed_nodes_;
  std::vector<Ref<Component>> doomed_components_;
  std::array<Event<>, static_cast<size_t>(Stage::EndOfFrame) + 1> stages_;
  std::vector<std::function<void()>> clean_ups_;
};

}  // namespace kolvar
