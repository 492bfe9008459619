/*
 * Turns texts of the form "Path@Class::Operation(argument)" into calls on nodes or components, and
 * runs them on Invoke. Target, operation and written argument are settled while reading, so an
 * unknown class or operation raises a DataError there and not when the action fires. Calls and
 * Describe inspect the stored list, and Redirect points it at copied targets.
 */
#include "engine/content/action.h"

#include "engine/base/format.h"
#include "engine/content/register.h"

namespace kolvar {
namespace {

const Operation* NodeOperation(std::string_view name) {
  // Static because each Call keeps the operation's pointer long after this returns.
  static const OperationList operations = [] {
    OperationList list;
    list.Add<&Node::SetActive>("SetActive");
    list.Add<&Node::Destroy>("Destroy");
    return list;
  }();
  return operations.Find(name);
}

/// "Name(argument)" gives the name and the argument: JSON where it reads as that, else a text.
std::pair<std::string, Json> SplitArgument(std::string_view call) {
  const size_t open = call.find('(');
  // Goes from the first "(" to the final ")", so an argument may itself contain parentheses.
  // Without both, the whole text is the name and the argument is null.
  if (open == call.npos || !call.ends_with(')')) return {std::string(call), {}};
  const std::string text(call.substr(open + 1, call.size() - open - 2));
  // "Wait(0.5)" passes a number and "Say(hello)" the text "hello". "Name(null)" is the same as
  // giving no argument.
  return {std::string(call.substr(0, open)), Json::Parse(text).value_or(text)};
}

}  // namespace

void Action::Invoke(const Json& value) const {
  // Loops over a copy, so an operation may change this action's calls while they run.
  for (const Call& call : std::vector(calls_)) {
    if (!call.target) continue;
    RunProtected(*call.target, [&] {
      // An argument written in the content wins over the value that the caller passes.
      call.operation->invoke(*call.target, call.argument.IsNull() ? value : call.argument);
    });
  }
}

bool Action::Calls(std::string_view operation) const {
  const auto [name, argument] = SplitArgument(operation);
  const size_t colons = name.rfind("::");
  if (colons == name.npos) return false;
  const std::string class_name = name.substr(0, colons);
  const ComponentType* type = ComponentType::Named(class_name);
  for (const Call& call : calls_) {
    if (call.operation->name != name.substr(colons + 2)) continue;
    // A query without an argument matches the operation whatever its argument; one with an
    // argument needs an equal one.
    if (!argument.IsNull() && !(argument == call.argument)) continue;
    const auto* component = dynamic_cast<const Component*>(call.target.Get());
    // The class name as written is enough. Otherwise the target must be a component that the named
    // class covers, which needs both pointers.
    if (call.class_name == class_name || (type && component && type->Covers(*component))) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> Action::Describe() const {
  std::vector<std::string> lines;
  for (const Call& call : calls_) {
    const std::string argument = call.argument.IsNull() ? "" : "(" + call.argument.ToText() + ")";
    lines.push_back(Format("{}::{}{}", call.class_name, call.operation->name, argument));
  }
  return lines;
}

// Adds to the calls already there. Null adds nothing, and lists may be nested, since each item is
// read the same way.
void Action::Read(const Json& value, const ReadContext& context) {
  if (!value.IsList()) {
    if (!value.IsNull()) calls_.push_back(ReadCall(value.AsString(), context));
    return;
  }
  for (const Json& item : value.AsList()) Read(item, context);
}

Action::Call Action::ReadCall(const std::string& text, const ReadContext& context) {
  const auto [binding, argument] = SplitArgument(text);
  const size_t at = binding.find('@');
  const size_t colons = binding.rfind("::");
  // In "Door@Lamp::Toggle", `at` is 4 and `colons` is 9, which gives the path "Door", the class
  // "Lamp" and the operation "Toggle". The last test refuses a text whose only "::" stands before
  // the "@".
  if (at == binding.npos || colons == binding.npos || colons < at) {
    Json(text).Reject("Path@Class::Operation");
  }
  const std::string path = binding.substr(0, at);
  const std::string name = binding.substr(colons + 2);
  Call call{.class_name = binding.substr(at + 1, colons - at - 1), .argument = argument};

  if (call.class_name == "Node") {
    call.target = context.FindOne(path.empty() ? "." : path, [](Node& node) { return &node; });
    call.operation = NodeOperation(name);
  } else {
    const ComponentType* type = ComponentType::Named(call.class_name);
    if (!type) throw DataError(Format("there is no class {}", call.class_name));
    call.target = context.FindOne(path.empty() ? "*" : path,
                                  [type](Node& node) { return type->FindOn(node); });
    call.operation = type->FindOperation(name);
  }
  // Both branches leave a null operation for an unknown name, and Invoke calls through the pointer
  // without a test.
  if (!call.operation) throw DataError(Format("{} has no operation {}", call.class_name, name));
  // Only a written argument can be checked now; the value given to Invoke is not known yet.
  if (!argument.IsNull()) call.operation->check(argument);
  return call;
}

void Action::Redirect(const CopyMap& copies) {
  // Operations and arguments stay as they were read, so nothing is parsed again for a copy.
  for (Call& call : calls_) call.target = copies.Of(call.target);
}

}  // namespace kolvar
