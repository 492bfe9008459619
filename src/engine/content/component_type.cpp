/*
 * Keeps the table through which component classes are found by their name in content or from a
 * live component. Constructing a ComponentType gathers its operations and files it in both
 * indexes, and its other methods work through the hooks it was given. The indexes hold bare
 * pointers, so a ComponentType must stay at its address while lookups are made.
 */
#include "engine/content/component_type.h"

#include <map>
#include <unordered_map>

#include "engine/base/format.h"

namespace kolvar {
namespace {

struct Registry {
  std::map<std::string, const ComponentType*, std::less<>> by_name;
  std::unordered_map<std::type_index, const ComponentType*> by_type;
};

Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace

void OperationList::Add(Operation operation) {
  // The first operation of a name wins, so a class that lists its own SetEnabled keeps it over the
  // one the constructor adds afterwards.
  if (!Find(operation.name)) operations_.push_back(std::move(operation));
}

const Operation* OperationList::Find(std::string_view name) const {
  const auto operation = std::ranges::find(operations_, name, &Operation::name);
  return operation == operations_.end() ? nullptr : &*operation;
}

ComponentType::ComponentType(std::string_view declared, std::type_index type, Hooks hooks)
    : hooks_(hooks) {
  // From "game::Door, public Component" the comma cut leaves "game::Door" and the colon cut
  // "Door". With no colon, npos + 1 is 0 and the whole text stays.
  const std::string_view qualified = declared.substr(0, declared.find(','));
  name_ = qualified.substr(qualified.rfind(':') + 1);
  hooks_.list_operations(operations_);
  operations_.Add<&Component::SetEnabled>("SetEnabled");
  if (!Types().by_name.emplace(name_, this).second) {
    throw std::logic_error(Format("two components are called {}", name_));
  }
  Types().by_type.emplace(type, this);
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto type = Types().by_name.find(name);
  return type == Types().by_name.end() ? nullptr : type->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
  // This matches the exact dynamic type: an unregistered subclass gives null, not its registered
  // base.
  const auto type = Types().by_type.find(typeid(component));
  return type == Types().by_type.end() ? nullptr : type->second;
}

std::unique_ptr<Component> ComponentType::Make() const {
  if (!hooks_.make) throw DataError(Format("{} is only a base for other classes", name_));
  return hooks_.make();
}

Component* ComponentType::FindOn(const Node& node) const {
  for (const auto& component : node.Components()) {
    if (Covers(*component)) return component.get();
  }
  return nullptr;
}

FieldList ComponentType::Fields(Component& component) const {
  FieldList fields;
  hooks_.list_fields(component, fields);
  return fields;
}

}  // namespace kolvar
