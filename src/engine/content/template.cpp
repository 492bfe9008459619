/*
 * Keeps one offstage tree for each template in use and makes copies of such trees or of nodes in
 * the world. TemplateSource::Read only notes a name or a node written in place; Original builds
 * the tree at first need and shares it through `originals`. Both forms of Instantiate copy
 * offstage, nodes and components first and fields second, and then bring the copy on stage.
 */
#include "engine/content/template.h"

#include <map>

#include "engine/base/format.h"
#include "engine/content/component_type.h"
#include "engine/content/content.h"
#include "engine/content/tree_builder.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

/// By name, or by their own text for those written in place. An entry that is none is still
/// being read.
WorldLocal<std::map<std::string, Ref<Node>>> originals;

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

// Fields are left to the caller, because one may refer to a node further on in the tree that has
// no copy yet. The pairs record which twin still needs the fields of which component.
void CopyNodes(Node& original, Node& copy, CopyMap& copies, ComponentPairs& components) {
  copies.Add(original, copy);
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  copy.SetActive(original.IsActive());
  copy.SetAnchorPoint(original.AnchorPoint());
  copy.SetLocalPosition(original.LocalPosition());
  copy.SetLocalEuler(original.LocalEuler());
  copy.SetLocalScale(original.LocalScale());
  for (const auto& component : original.Components()) {
    const ComponentType* type = ComponentType::Of(*component);
    if (!type) throw std::logic_error(component->Describe() + " needs KOLVAR_COMPONENT");
    Component* twin = copy.Add(type->Make());
    twin->SetEnabled(component->IsEnabled());
    copies.Add(*component, *twin);
    components.emplace_back(component.get(), twin);
  }
  for (Node* child : original.Children()) {
    CopyNodes(*child, *Node::Create(child->Name(), &copy), copies, components);
  }
}

Node& CopyOffstage(Node& original) {
  Node& copy = *World::Current().CreateOffstage(original.Name());
  CopyMap copies;
  ComponentPairs components;
  CopyNodes(original, copy, copies, components);
  for (const auto& [source, twin] : components) {
    const ComponentType& type = *ComponentType::Of(*source);
    // `copies` now covers the whole tree, so references inside it move to the twins and those that
    // lead outside stay as they are.
    type.Fields(*twin).CopyFrom(type.Fields(*source), copies);
  }
  return copy;
}

}  // namespace

Node* Instantiate(Node& original, Node* parent) {
  Node& copy = CopyOffstage(original);
  World::Current().BringOnStage(copy, parent);
  return &copy;
}

Node* Instantiate(Node& original, Vec3 position, Quat rotation, Node* parent) {
  Node& copy = CopyOffstage(original);
  // The world pose depends on the parent, so it can only be set once the copy is on stage. Being
  // inactive until then holds its components back.
  copy.SetActive(false);
  World::Current().BringOnStage(copy, parent);
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  // An original that is inactive itself gives an inactive copy.
  copy.SetActive(original.IsActive());
  return &copy;
}

void ForgetTemplates() {
  std::vector<Ref<Node>> trees;
  // The map is emptied before the trees go, so a template asked for during the destruction is not
  // handed a dying tree.
  for (const auto& entry : std::exchange(*originals, {})) trees.push_back(entry.second);
  World::Current().DestroyNow(trees);
}

Node& TemplateSource::Original() const {
  if (original_) return *original_;
  if (!*this) throw EmptyReference("used an empty template");

  // Equal text shares one tree, even from different files; the file of the first to be built is
  // the one that messages name.
  const std::string key = written_in_place_ ? written_in_place_->Dump() : name_;
  // The empty entry goes in before the build. If "Car" needs the template "Car" while it is being
  // built, the inner call finds that entry, skips the build and throws below.
  const auto [entry, is_new] = originals->try_emplace(key);
  if (is_new) {
    try {
      const Json use = Json::Map{{"use", name_}};
      // The build may add entries for other templates; iterators of a std::map stay valid through
      // that.
      entry->second = written_in_place_ ? BuildTree(*written_in_place_, file_)
                                        : BuildTree(use, "templates/" + name_);
    } catch (...) {
      // A leftover empty entry would make the next attempt look like a loop.
      originals->erase(entry);
      throw;
    }
  }
  if (!entry->second) throw DataError(Format("the template {} leads back to itself", key));
  original_ = entry->second;
  return *original_;
}

void TemplateSource::Read(const Json& value, std::string file) {
  *this = {};
  if (value.IsMap()) {
    written_in_place_ = std::make_shared<Json>(value);
    file_ = std::move(file);
  } else if (Content::Has("templates/" + value.AsString())) {
    name_ = value.AsString();
  } else {
    throw DataError(Format("there is no templates/{}.yaml", value.AsString()));
  }
}

}  // namespace kolvar
