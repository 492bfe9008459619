/*
 * Turns the calls that content lists for an animator's states into actions, each filed under a
 * state's name and a time. `Read` hands each state to `ReadState`, which appends one entry per
 * time; on the way `ReadCalls` has `CompleteBinding` fill in the target of any call that names
 * none. `LayerPlayer` sorts the entries by time, so their order here only settles ties.
 */
#include "engine/animation/clip_events.h"

#include "engine/animation/reading.h"
#include "engine/content/component_type.h"

namespace kolvar {
namespace {

/// Turns a bare "Operation(argument)" into a binding to the nearest class, on the animator's node
/// or above it, that has such an operation.
std::string CompleteBinding(const std::string& call, const Node* node) {
  // Without a parenthesis `find` gives npos and `name` is the whole call, which is how a missing
  // argument is noticed below. An @ inside the argument does not count as a target.
  const std::string name = call.substr(0, call.find('('));
  if (name.find('@') != name.npos) return call;
  for (std::string path = "."; node; node = node->Parent(), path += "/..") {
    for (const auto& component : node->Components()) {
      const ComponentType* type = ComponentType::Of(*component);
      const Operation* operation = type ? type->FindOperation(name) : nullptr;
      if (!operation) continue;
      if (operation->takes_argument && name == call) {
        throw DataError(Format("{}::{} needs an argument", type->Name(), name));
      }
      // An Open(3) found on a Door two parents up becomes ./../..@Door::Open(3).
      return Format("{}@{}::{}", path, type->Name(), call);
    }
  }
  throw DataError(Format("nothing on this node or above it has an operation {}", name));
}

Action ReadCalls(const Json& calls, const ReadContext& context) {
  Action action;
  for (const Json& call : calls.IsList() ? calls.AsList() : Json::List(1, calls)) {
    if (!call.IsNull()) action.Read(CompleteBinding(call.AsString(), context.node), context);
  }
  return action;
}

}  // namespace

void ClipEvents::Read(const Json& value, const ReadContext& context) {
  ReadMembers(value, [&](const std::string& state, const Json& events) {
    ReadState(state, events, context);
  });
}

void ClipEvents::ReadState(const std::string& state, const Json& value,
                           const ReadContext& context) {
  if (value.IsMap()) {
    ReadMembers(value, [&](const std::string& time, const Json& calls) {
      entries_.push_back(
          {state, time == "end" ? kAtEnd : ReadSeconds(time), ReadCalls(calls, context)});
    });
  } else if (!value.IsNull()) {
    // A single call or a list has no times of its own; null adds no entry.
    entries_.push_back({state, kAtEnd, ReadCalls(value, context)});
  }
}

void ClipEvents::Redirect(const CopyMap& copies) {
  for (Entry& entry : entries_) entry.action.Redirect(copies);
}

}  // namespace kolvar
