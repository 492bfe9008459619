/*
 * Maintains the tree of nodes: links, activity and the components each node owns. A node sits in
 * exactly one sibling list, its parent's or one of the world's root lists, and `Link` and `Unlink`
 * keep that list and `parent_` in step. Changes of activity first spread flags down the tree and
 * then let the affected components catch up.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace kolvar {

Node::Node(std::string name) : name_(std::move(name)) {}

// Each child's destructor unlinks it from `children_`, which is what ends the first loop. Children
// go before this node's components, and the node leaves its own sibling list last.
Node::~Node() {
  while (!children_.empty()) delete children_.back();
  while (!components_.empty()) {
    // Out of the list first: its destructor may look at the components that remain.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
  Unlink();
}

Node* Node::Create(std::string name, Node* parent) {
  auto* node = new Node(std::move(name));
  node->Link(parent);
  // Set directly, as a new node has no components or children to tell.
  node->active_in_world_ = !parent || parent->active_in_world_;
  return node;
}

void Node::Destroy() { World::Current().DestroyLater(*this); }

void Node::MakePermanent() {
  // Leaves the parent first, since only a root can be permanent; the world pose is kept.
  SetParent(nullptr);
  permanent_ = true;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range(Format("no layer {}", layer));
  layer_ = layer;
}

void Node::SetLayer(std::string_view name) { SetLayer(Layers::Index(name)); }

void Node::SetLayerOfTree(int layer) {
  ForEachInTree([layer](Node& node) { node.SetLayer(layer); });
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshActivity();
}

// Every flag is settled before any component hears of it, and each component then compares
// itself with the flags as they stand. That is what makes switching from inside a step safe.
void Node::RefreshActivity() {
  // Weak references, because one component's callback may end another that is still in the list.
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->CatchUp();
  }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = active_ && !offstage_ && !doomed_ && (!parent_ || parent_->active_in_world_);
  // The nodes below depend on this result, so when it stays the same their flags still hold and
  // the walk can stop.
  if (active == active_in_world_) return;
  active_in_world_ = active;
  if (!active) ++times_switched_off_;
  for (const auto& component : components_) {
    if (!active) component->StopSequences();
    affected.emplace_back(component.get());
  }
  for (Node* child : children_) child->SpreadActivity(affected);
}

Node* Node::Root() { return parent_ ? parent_->Root() : this; }

std::vector<Node*>& Node::Siblings() const {
  if (parent_) return parent_->children_;
  // Depends on `parent_` and `offstage_`, so neither may change while the node is in a list, or
  // `Unlink` would search the wrong one.
  return offstage_ ? World::Current().offstage_roots_ : World::Current().roots_;
}

void Node::Unlink() {
  auto& siblings = Siblings();
  // Searches from the back, where the destructor's loop takes its children. `base()` points one
  // past the match, hence the -1. The node must be in the list.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Node::Link(Node* parent) {
  parent_ = parent;
  Siblings().push_back(this);
  MarkPoseStale();
}

void Node::SetParent(Node* parent, Keep keep) {
  if (parent == parent_) return;
  // `IsInside` counts the node itself, so this refuses both itself and its descendants, which
  // would close a loop.
  if (parent && parent->IsInside(this)) {
    throw std::logic_error(Format("{} cannot hang under itself", Path()));
  }
  // Read before relinking, after which the same calls would answer for the new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Unlink();
  Link(parent);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    if (Rotation() != rotation) SetRotation(rotation);
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
    // A parent flattened on some axis cannot be divided by, so the local scale then stays as it
    // was. Otherwise a world scale of 6 under a parent of 2 becomes 3.
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }
  RefreshActivity();
}

int Node::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Unlink();
  auto& siblings = Siblings();
  // The index counts the siblings without this node, as it has just been taken out. In A, B, C,
  // moving A to 1 gives B, A, C.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::IsInside(const Node* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Takes one step and recurses on the rest: "Body/Hood" finds Body here, then asks it for "Hood".
// Empty and "." steps stay on the node, and ".." at a root gives null.
Node* Node::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Node* next = step == ".." ? parent_ : this;
  if (!step.empty() && step != "." && step != "..") {
    const auto child = std::ranges::find(children_, step, &Node::name_);
    next = child == children_.end() ? nullptr : *child;
  }
  return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

Node* Node::FindBelow(std::string_view name) {
  for (Node* child : children_) {
    // Depth first: a match deep under the first child wins over the second child itself.
    if (Node* found = child->name_ == name ? child : child->FindBelow(name)) return found;
  }
  return nullptr;
}

Component* Node::Add(std::unique_ptr<Component> component) {
  Component* added = components_.emplace_back(std::move(component)).get();
  // Must precede `CatchUp`, which reads the node's activity and may run `OnCreate` and `OnEnable`
  // at once.
  added->node_ = this;
  added->CatchUp();
  return added;
}

}  // namespace kolvar
