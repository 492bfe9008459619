#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/fields.h"

namespace kolvar {

/// A member function that content can call by name.
struct Operation {
  std::string name;
  bool takes_argument;
  /// One that takes no argument ignores it. Throws `DataError` for one that it cannot read.
  void (*invoke)(Object& target, const Json& argument);
  /// Throws `DataError` for an argument that the operation cannot take.
  void (*check)(const Json& argument);
};

namespace detail {

template <class Member>
struct OperationShape;

template <class Result, class Class, class... Params>
struct OperationShape<Result (Class::*)(Params...)> {
  static_assert(sizeof...(Params) <= 1, "an operation takes one argument at most");
  static constexpr bool kTakesArgument = sizeof...(Params) == 1;

  template <class Param>
  static auto ReadArgument(const Json& argument) {
    using Plain = std::remove_cvref_t<Param>;
    std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> value{};
    ReadValue(value, argument, ReadContext());
    return value;
  }

  template <auto Member>
  static void Invoke(Object& target, [[maybe_unused]] const Json& argument) {
    (dynamic_cast<Class&>(target).*Member)(ReadArgument<Params>(argument)...);
  }

  static void Check(const Json& argument) {
    if (!kTakesArgument) argument.Reject("no argument");
    (ReadArgument<Params>(argument), ...);
  }
};

template <class Result, class Class, class... Params>
struct OperationShape<Result (Class::*)(Params...) const>
    : OperationShape<Result (Class::*)(Params...)> {};

}  // namespace detail

class OperationList {
 public:
  template <auto Member>
  void Add(const char* name) {
    using Shape = detail::OperationShape<decltype(Member)>;
    Add({name, Shape::kTakesArgument, &Shape::template Invoke<Member>, &Shape::Check});
  }

  const Operation* Find(std::string_view name) const;

 private:
  void Add(Operation operation);

  std::vector<Operation> operations_;
};

/// A component class as content knows it. KOLVAR_COMPONENT makes one.
class ComponentType {
 public:
  struct Hooks {
    std::unique_ptr<Component> (*make)();  ///< None for an abstract class.
    bool (*covers)(const Component&);
    void (*list_fields)(Component&, FieldList&);
    void (*list_operations)(OperationList&);
  };

  /// `declared` is the class's name, perhaps with a namespace and its bases after it.
  ComponentType(std::string_view declared, std::type_index type, Hooks hooks);

  /// None for a class that is not registered.
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const Component& component);

  const std::string& Name() const { return name_; }
  /// Throws `DataError` for an abstract class.
  std::unique_ptr<Component> Make() const;
  /// Whether the component is of this class or of one derived from it.
  bool Covers(const Component& component) const { return hooks_.covers(component); }
  Component* FindOn(const Node& node) const;
  FieldList Fields(Component& component) const;
  const Operation* FindOperation(std::string_view name) const { return operations_.Find(name); }

 private:
  std::string name_;
  Hooks hooks_;
  OperationList operations_;
};

}  // namespace kolvar
