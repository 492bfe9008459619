/*
 * Turns a content map, or the file it names, into a StateMachine with the targets and events of
 * the place that uses it. MachineReader takes the parameters first, then the map's own layer, then
 * those under "layers", because conditions and speeds are stored as parameter indexes. Within a
 * layer, every state is created by name before any is filled in, so transitions may point forwards
 * as well as back. Animation::Read works on a fresh value and replaces the old one only at the
 * end, so a thrown error leaves the old one as it was.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <map>

#include "engine/animation/reading.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/track_reader.h"
#include "engine/base/text.h"

namespace kolvar {
namespace {

using Condition = StateMachine::Condition;
using Layer = StateMachine::Layer;
using State = StateMachine::State;
using Transition = StateMachine::Transition;

// Cuts only where the word has a space on either side: "Floor or Open" gives "Floor" and "Open".
// The newline serves as the separator, so one already in the text cuts it too.
std::vector<std::string> SplitAtWord(const std::string& text, std::string_view word) {
  return Split(ReplaceAll(text, Format(" {} ", word), "\n"), '\n');
}

// Keeps "not written" apart from 0, so that callers can fall back to another value only when the
// key is absent.
std::optional<float> ReadDuration(const Json& value) {
  if (value.IsNull()) return std::nullopt;
  if (value.AsFloat() < 0) value.Reject("a time in seconds");
  return value.AsFloat();
}

size_t StateIndex(const Layer& layer, std::string_view name) {
  const std::optional<size_t> index = layer.FindState(name);
  if (!index) throw DataError(Format("there is no state {}", name));
  return *index;
}

class MachineReader {
 public:
  MachineReader(const ReadContext& context, StateMachine& machine, Animation& animation)
      : context_(context),
        machine_(machine),
        events_(animation.events),
        tracks_(context, machine.properties, animation.targets) {}

  void Read(const Json& map) {
    RejectUnknownKeys(map, {"parameters", "states", "any", "fade", "layers"});
    ReadMembers(map["parameters"], [&](const std::string& name, const Json& value) {
      machine_.parameters.push_back(ReadParameter(name, value));
    });
    ReadLayer(map);
    ReadMembers(map["layers"], [&](const std::string&, const Json& layer) {
      RejectUnknownKeys(layer, {"states", "any", "fade"});
      ReadLayer(layer);
    });
  }

 private:
  static StateMachine::Parameter ReadParameter(const std::string& name, const Json& value) {
    if (value == Json("trigger")) return {.name = name, .trigger = true};
    if (!value.IsBool() && !value.IsNumber()) value.Reject("a starting value or \"trigger\"");
    // Both arms are floats, so true starts at 1 and false at 0.
    return {.name = name, .initial = value.IsBool() ? value.AsBool() : value.AsFloat()};
  }

  void ReadLayer(const Json& map) {
    // ReadWays and ReadClip find the current layer as layers.back(), so a layer must be read to
    // its end before the next is added.
    Layer& layer = machine_.layers.emplace_back();
    const float fade = ReadDuration(map["fade"]).value_or(0);
    ReadMembers(map["states"], [&](const std::string& name, const Json&) {
      // Names are unique across all layers, because events and Animator::Enter name a state
      // without its layer.
      if (machine_.FindState(name)) throw DataError("another layer has a state of that name");
      layer.states.push_back({.name = name, .fade = fade});
    });
    if (layer.states.empty()) throw DataError("it has no states");

    std::vector<Transition> from_any = ReadWithin("any", [&] { return ReadWays(map["any"]); });
    for (Transition& transition : from_any) {
      // One condition on a trigger is enough to set it; a way that tests only plain parameters, or
      // only the end, does not get it.
      transition.may_repeat = std::ranges::any_of(transition.conditions, [&](const auto& test) {
        return machine_.parameters[test.parameter].trigger;
      });
    }
    ReadMembers(map["states"], [&](const std::string& name, const Json& written) {
      State& state = layer.states[StateIndex(layer, name)];
      // Each state gets its own copy of the "any" ways, and ReadState appends the state's own
      // after them.
      state.transitions = from_any;
      ReadState(written, state);
    });
  }

  void ReadState(const Json& map, State& state) {
    RejectUnknownKeys(
        map, {"tracks", "events", "to", "length", "loop", "speed", "ease", "fade", "reverse"});
    ReadClip(map, state);
    state.loop = !map["loop"].IsNull() && map["loop"].AsBool();
    // The state's own fade wins over the layer's, which was set when the state was created. With
    // 0.2 on the layer, a state without a fade keeps 0.2, and one that says 0 gets 0.
    state.fade = ReadDuration(map["fade"]).value_or(state.fade);
    ReadWithin("speed", [&] { ReadSpeed(map["speed"], state); });
    for (Transition& transition : ReadWithin("to", [&] { return ReadWays(map["to"]); })) {
      state.transitions.push_back(std::move(transition));
    }
  }

  void ReadClip(const Json& map, State& state) {
    const std::optional<float> length = ReadDuration(map["length"]);
    if (const Json& reverse = map["reverse"]; !reverse.IsNull()) {
      const Layer& layer = machine_.layers.back();
      const State& original = layer.states[StateIndex(layer, reverse.AsString())];
      // The states lie in one vector and are read in its order, so a lower address means that the
      // original is already filled in. This also turns down a state that names itself.
      if (&original >= &state || map.Find("tracks") || length) {
        throw DataError("reverse takes its tracks and length from an earlier state");
      }
      state.tracks = original.tracks;
      state.length = original.length;
      // Reversing a state that is itself reversed plays forwards again.
      state.backwards = !original.backwards;
    } else {
      state.tracks =
          tracks_.Read(map["tracks"], TrackReader::ReadEase(map["ease"], Ease::Smooth), length);
    }
    ReadWithin("events", [&] { events_.ReadState(state.name, map["events"], context_); });

    // Without a written length, the clip lasts until its latest key or timed event: keys up to 1.5
    // s and an event at 2 s give 2 s. A written 3 s then stands, while 1.8 s is refused. Each
    // track needs at least one key here.
    for (const AnimationTrack& track : state.tracks) {
      state.length = std::max(state.length, track.keys.back().time);
    }
    for (const ClipEvents::Entry& event : events_.All()) {
      // The list holds the events of all states read so far, hence the test of the name. An event
      // at the end has no time of its own and cannot lengthen the clip.
      if (event.state != state.name || event.time == ClipEvents::kAtEnd) continue;
      state.length = std::max(state.length, event.time);
    }
    if (length && *length < state.length) throw DataError("a key or event lies past its length");
    state.length = length.value_or(state.length);
  }

  /// A number, a parameter, or their product.
  void ReadSpeed(const Json& value, State& state) const {
    if (value.IsNull()) return;
    // "2*Rate" multiplies the speed by 2 and makes Rate the speed parameter. A plain number passes
    // through the same loop as a single factor.
    for (const std::string& factor : Split(value.ToText(), '*')) {
      if (const std::optional<float> number = ParseFloat(factor)) {
        state.speed *= *number;
      } else {
        state.speed_parameter = ParameterIndex(Trim(factor));
      }
    }
  }

  std::vector<Transition> ReadWays(const Json& map) const {
    std::vector<Transition> ways;
    ReadMembers(map, [&](const std::string& target, const Json& value) {
      if (value.IsMap()) RejectUnknownKeys(value, {"when", "fade"});
      const Json& when = value.IsMap() ? value["when"] : value;
      // Each "or" alternative becomes a transition of its own to the same target, and its "and"
      // terms must hold together. "Open and end or Speed > 2" gives one way with Open and at_end,
      // and another with Speed > 2.
      for (const std::string& alternative : SplitAtWord(when.AsString(), "or")) {
        Transition way{.target = StateIndex(machine_.layers.back(), target),
                       .fade = ReadDuration(value["fade"])};
        for (const std::string& term : SplitAtWord(alternative, "and")) {
          if (term == "end") {
            way.at_end = true;
          } else {
            way.conditions.push_back(ReadCondition(term));
          }
        }
        ways.push_back(std::move(way));
      }
    });
    return ways;
  }

  Condition ReadCondition(const std::string& text) const {
    using Test = Condition::Test;
    static const std::map<std::string, Test> kTests = {{"==", Test::Equal},  {"!=", Test::Unequal},
                                                       {"<", Test::Less},    {"<=", Test::AtMost},
                                                       {">", Test::Greater}, {">=", Test::AtLeast}};
    const std::vector<std::string> words = Split(text, ' ');
    // A bare name means "not zero", which suits bools, triggers and numbers alike. The words are
    // cut at spaces, so "Speed>2" counts as one name and fails as an unknown parameter.
    if (words.size() == 1) return {ParameterIndex(words[0]), Test::Unequal, 0};
    if (words.size() == 2 && words[0] == "not") return {ParameterIndex(words[1]), Test::Equal, 0};
    if (words.size() != 3 || !kTests.contains(words[1]) || !ParseFloat(words[2])) {
      Json(text).Reject("a condition such as \"Open\", \"not Open\" or \"Speed > 2\"");
    }
    return {ParameterIndex(words[0]), kTests.at(words[1]), *ParseFloat(words[2])};
  }

  size_t ParameterIndex(std::string_view name) const {
    // The index stays good because the parameters are complete before the first layer is read.
    const std::optional<size_t> index = machine_.FindParameter(name);
    if (!index) throw DataError(Format("there is no parameter {}", name));
    return *index;
  }

  const ReadContext& context_;
  StateMachine& machine_;
  ClipEvents& events_;
  TrackReader tracks_;
};

}  // namespace

void Animation::Read(const Json& value, const ReadContext& context) {
  Animation read;
  const auto new_machine = std::make_shared<StateMachine>();
  // The reader keeps references to the new machine and to `read`, so both must outlive it.
  MachineReader reader(context, *new_machine, read);
  if (value.IsMap()) {
    reader.Read(value);
  } else {
    const std::string file = "animations/" + value.AsString();
    const Json& map = Content::Read(file);
    ReadWithin(file + ".yaml", [&] { reader.Read(map); });
  }
  read.machine = new_machine;
  *this = std::move(read);
}

void Animation::Redirect(const CopyMap& copies) {
  // The machine is constant and shared between copies; only the targets and events belong to one
  // place and have to follow the copied nodes.
  for (Ref<Object>& target : targets) target = copies.Of(target);
  events.Redirect(copies);
}

}  // namespace kolvar
