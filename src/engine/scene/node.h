#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace kolvar {

class Component;

/// A named place in the world's tree. What it does comes from its components.
/// The world owns every node: hold one by `Ref<Node>` and end it with `Destroy`.
class Node final : public Object {
 public:
  /// An active, empty node. With no parent it lasts until the next single scene load.
  static Node* Create(std::string name, Node* parent = nullptr);

  /// Waits for the end of the frame; asking twice is harmless.
  void Destroy();
  /// Makes this a root that scene loads leave alone.
  void MakePermanent();
  bool IsPermanent() const { return permanent_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// "Root/Child/This".
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayer(std::string_view name);
  void SetLayerOfTree(int layer);

  /// Runs the create, enable or disable steps of everything below, before it returns.
  void SetActive(bool active);
  /// The node's own switch.
  bool IsActive() const { return active_; }
  /// Switched on, and so are all its ancestors.
  bool IsActiveInWorld() const { return active_in_world_; }
  /// How often it has stopped being active in the world. Disabled components hear of that no
  /// other way.
  uint32_t TimesSwitchedOff() const { return times_switched_off_; }

  // The tree.

  enum class Keep { WorldPose, LocalPose };

  Node* Parent() const { return parent_; }
  Node* Root();
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  /// Copy this before a loop that adds or moves children.
  const std::vector<Node*>& Children() const { return children_; }
  int SiblingIndex() const;
  /// An index past the end makes it the last sibling.
  void SetSiblingIndex(int index);
  /// True for the node itself, too.
  bool IsInside(const Node* ancestor) const;
  /// Follows child names, "Body/Hood"; ".." is the parent. None when a step is missing.
  Node* Find(std::string_view path);
  /// The first descendant of that name, in file order.
  Node* FindBelow(std::string_view name);

  /// Visits this node and all below it, active or not, in file order.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
  }

  // Components. `T` may be any class or interface that a component derives from.

  /// On an active node the component is created and enabled before this returns.
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }
  Component* Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetOrAdd() {
    T* existing = Get<T>();
    return existing ? existing : Add<T>();
  }

  /// On this node or the nearest ancestor.
  template <class T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetAbove<T>();
  }

  /// The first on this node or below it, active or not.
  template <class T>
  T* GetBelow() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetBelow<T>();
    return found;
  }

  /// All on this node and below it, active or not, in file order.
  template <class T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> found;
    ForEachInTree([&](Node& node) {
      for (const auto& component : node.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }

  // The pose, relative to the parent.

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  /// Angles that were set read back as they were set, brought into [0, 360).
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  /// The point in the parent's space that the local position counts from. Interface layout sets
  /// it, which leaves the position to content, rules and animations.
  Vec2 AnchorPoint() const { return anchor_point_; }
  void SetAnchorPoint(Vec2 point);

  // The pose in the world.

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 position);
  void SetX(float x);
  void SetY(float y);
  void SetZ(float z);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const;
  void SetEuler(Vec3 degrees);
  /// The product of the scales above it; exact unless a turned node is scaled unevenly.
  Vec3 WorldScale() const;

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  /// Along the world's axes.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  /// Along its own axes, whatever its scale.
  void MoveLocally(Vec3 offset) { Move(Rotation() * offset); }
  /// About its own axes.
  void Turn(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
  /// Points its forward axis at a world point.
  void Face(Vec3 target, Vec3 up = kUp);

  Vec3 ToWorld(Vec3 local_point) const { return Vec3(WorldMatrix() * Vec4(local_point, 1)); }
  Vec3 ToLocal(Vec3 world_point) const;

  const Mat4& WorldMatrix() const {
    if (pose_stale_) RefreshPose();
    return world_matrix_;
  }
  /// Differs from its last reading whenever the world pose may have changed since.
  uint32_t PoseVersion() const {
    if (pose_stale_) RefreshPose();
    return pose_version_;
  }

 private:
  friend class World;

  explicit Node(std::string name);
  ~Node() override;

  std::vector<Node*>& Siblings() const;
  void Unlink();
  void Link(Node* parent);
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void MarkPoseStale();
  void RefreshPose() const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  uint32_t times_switched_off_ = 0;
  bool active_ = true;
  bool active_in_world_ = false;
  bool permanent_ = false;
  bool offstage_ = false;  ///< The root of a template, or of a tree that is still being built.
  bool doomed_ = false;    ///< Being taken down right now.

  Vec3 position_{0};
  Vec2 anchor_point_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Vec3 euler_{0};
  mutable bool euler_stale_ = false;

  mutable bool pose_stale_ = true;
  mutable uint32_t pose_version_ = 0;
  mutable Quat world_rotation_ = kNoRotation;
  mutable Mat4 world_matrix_{1};
};

}  // namespace kolvar
