#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/node.h"

namespace kolvar {

class Json;

/// Copies a tree, from a template or from the world. Authored fields are copied as they stand,
/// and references into the tree point into the copy. The copy keeps the original's local pose,
/// and is created and enabled before this returns.
Node* Instantiate(Node& original, Node* parent = nullptr);
/// The same, with a world pose that holds before any component is created.
Node* Instantiate(Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);

/// Drops the templates that have been read; they are read again when next needed.
void ForgetTemplates();

/// The part of `Template` that does not depend on the component's type.
class TemplateSource {
 public:
  TemplateSource() = default;
  explicit TemplateSource(std::string name) : name_(std::move(name)) {}

  /// Its path below content/templates; empty when it is written in place.
  const std::string& Name() const { return name_; }
  explicit operator bool() const { return !name_.empty() || written_in_place_; }
  /// The offstage tree that copies are made from. Do not change it or keep it.
  Node& Original() const;

  /// Takes a template's name, or a node written in place.
  void Read(const Json& value, std::string file);

 private:
  std::string name_;
  std::shared_ptr<const Json> written_in_place_;
  std::string file_;
  mutable Ref<Node> original_;
};

/// A tree in content/templates whose root has a `T`.
template <class T = Node>
class Template : public TemplateSource {
 public:
  using TemplateSource::TemplateSource;

  /// Reads the template without copying it.
  T* operator->() const { return Pick(&Original()); }

  T* Instantiate(Node* parent = nullptr) const {
    return Pick(kolvar::Instantiate(Original(), parent));
  }
  T* Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const {
    return Pick(kolvar::Instantiate(Original(), position, rotation, parent));
  }

 private:
  static T* Pick(Node* root) {
    if constexpr (std::is_same_v<T, Node>) {
      return root;
    } else {
      T* component = root->Get<T>();
      if (!component) detail::ThrowEmptyReference(__PRETTY_FUNCTION__);
      return component;
    }
  }
};

}  // namespace kolvar
