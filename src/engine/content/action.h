#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/object.h"

namespace kolvar {

class CopyMap;
class ReadContext;
struct Operation;

/// Calls that content has bound to something that happens, such as a click. Written as
/// "Path@Class::Operation", with "(argument)" if it takes one, or as a list of those.
/// With no path it means the nearest node that has the class. "Node::SetActive(true)",
/// "Node::Destroy" and "Class::SetEnabled(false)" are always there.
class Action {
 public:
  /// `value` goes to the operations that take an argument and were given none in content.
  void Invoke(const Json& value = {}) const;

  explicit operator bool() const { return !calls_.empty(); }
  /// Whether one of its calls is "Class::Operation" or "Class::Operation(argument)". The class
  /// may be the target's own or one that it was registered as extending.
  bool Calls(std::string_view operation) const;
  /// "Class::Operation(argument)" for each call.
  std::vector<std::string> Describe() const;

  void Read(const Json& value, const ReadContext& context);
  void Redirect(const CopyMap& copies);

 private:
  struct Call {
    Ref<Object> target;
    const Operation* operation;
    std::string class_name;
    Json argument;
  };

  static Call ReadCall(const std::string& text, const ReadContext& context);

  std::vector<Call> calls_;
};

}  // namespace kolvar
