#pragma once

#include "engine/content/component_type.h"

namespace kolvar::detail {

template <class T>
void ListFieldsOf(Component& component, FieldList& list) {
  if constexpr (Record<T>) static_cast<T&>(component).ListFields(list);
}

template <class T>
void ListOperationsOf(OperationList& list) {
  if constexpr (requires { T::template ListOperations<T>(list); }) {
    T::template ListOperations<T>(list);
  }
}

template <class T, class... Bases>
ComponentType DescribeComponent(std::string_view declared) {
  static_assert((std::is_base_of_v<Component, T> && ... && std::is_base_of_v<Bases, T>));
  ComponentType::Hooks hooks{
      .covers = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; },
      .list_fields =
          [](Component& component, FieldList& list) {
            (ListFieldsOf<T>(component, list), ..., ListFieldsOf<Bases>(component, list));
          },
      .list_operations =
          [](OperationList& list) {
            (ListOperationsOf<T>(list), ..., ListOperationsOf<Bases>(list));
          },
  };
  if constexpr (std::is_default_constructible_v<T>) {
    hooks.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  return ComponentType(declared, typeid(T), hooks);
}

}  // namespace kolvar::detail

/// In a component's source file: lets content name the class. After the class, list every base
/// that has fields or operations of its own. The file must include the headers of the types
/// that the fields point at.
#define KOLVAR_COMPONENT(...)                                                     \
  static const ::kolvar::ComponentType KOLVAR_JOIN(kComponentType, __COUNTER__) = \
      ::kolvar::detail::DescribeComponent<__VA_ARGS__>(#__VA_ARGS__);

#define KOLVAR_JOIN(first, second) KOLVAR_JOIN_NOW(first, second)
#define KOLVAR_JOIN_NOW(first, second) first##second
