#pragma once

// What a class says about itself to the content loader. Both lists are templates that only
// KOLVAR_COMPONENT (engine/content/register.h) instantiates, so a header may merely
// forward-declare the types that its fields point at.

namespace kolvar {

template <class T>
struct OptionalField {
  T& field;
};

/// In KOLVAR_FIELDS, marks a `Ref`, `Asset` or `Template` that content may leave empty.
template <class T>
OptionalField<T> Optional(T& field) {
  return {field};
}

}  // namespace kolvar

/// In the public section of a component or a plain record: the members that content can set.
#define KOLVAR_FIELDS(...)                      \
  template <class KolvarList>                   \
  void ListFields(KolvarList& kolvar_list) {    \
    kolvar_list.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

/// In the public section of a component: the member functions that buttons and clip events can
/// call by name. Each takes no argument or one, and is not overloaded.
#define KOLVAR_OPERATIONS(...)                          \
  template <class KolvarSelf, class KolvarList>         \
  static void ListOperations(KolvarList& kolvar_list) { \
    KOLVAR_RESCAN(KOLVAR_ADD_OPERATIONS(__VA_ARGS__))   \
  }

#define KOLVAR_ADD_OPERATIONS(first, ...)               \
  kolvar_list.template Add<&KolvarSelf::first>(#first); \
  __VA_OPT__(KOLVAR_ADD_MORE KOLVAR_PARENTHESES(__VA_ARGS__))
#define KOLVAR_ADD_MORE() KOLVAR_ADD_OPERATIONS
#define KOLVAR_PARENTHESES ()

// Each pass of the preprocessor unrolls one more name; these make over eighty.
#define KOLVAR_RESCAN(...) KOLVAR_SCAN16(KOLVAR_SCAN16(KOLVAR_SCAN16(KOLVAR_SCAN16(__VA_ARGS__))))
#define KOLVAR_SCAN16(...) KOLVAR_SCAN4(KOLVAR_SCAN4(KOLVAR_SCAN4(KOLVAR_SCAN4(__VA_ARGS__))))
#define KOLVAR_SCAN4(...) KOLVAR_SCAN(KOLVAR_SCAN(KOLVAR_SCAN(KOLVAR_SCAN(__VA_ARGS__))))
#define KOLVAR_SCAN(...) __VA_ARGS__
