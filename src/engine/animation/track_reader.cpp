/*
 * Reads the tracks of a clip from content. `Read` goes through nodes and their properties;
 * `ReadTrack` strips the blend sign, has `Resolve` find or register the property, and turns each
 * key from `ListKeys` into four floats with `ReadKeyValue`. NaN marks the numbers a key leaves
 * out, and `AxesOf` makes the track's axes from the rest. Properties are shared by index among all
 * tracks read, and each gathers the axes that its tracks drive.
 */
#include "engine/animation/track_reader.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/animation/reading.h"
#include "engine/base/text.h"
#include "engine/content/component_type.h"

namespace kolvar {
namespace {

using Kind = AnimatedProperty::Kind;

/// Marks the axes that a written value leaves out.
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

std::optional<int> AxisNamed(std::string_view name) {
  constexpr std::string_view kLetters = "xyzwrgba";
  if (name.size() != 1 || kLetters.find(name) == kLetters.npos) return std::nullopt;
  // The second four letters are colour names for the same axes: g is at 5, and 5 % 4 gives 1, as
  // for y.
  return static_cast<int>(kLetters.find(name) % 4);
}

Axes AxesOf(Vec4 value) {
  Axes axes = 0;
  for (int axis = 0; axis < 4; ++axis) axes |= std::isnan(value[axis]) ? 0 : 1 << axis;
  return axes;
}

/// Reads a value into a spare component of the same class, which checks it and loads its asset.
Vec4 TryOnSpare(const Component& component, std::string_view name, const Json& value,
                const ReadContext& context) {
  const ComponentType& type = *ComponentType::Of(component);
  const std::unique_ptr<Component> spare = type.Make();
  const Field field = *type.Fields(*spare).Find(name);
  // Floats that the value does not mention stay NaN and come out as undriven axes. A field without
  // floats fills nothing, so the result is all NaN and `ReadKeyValue` sets x itself.
  std::fill_n(field.Floats(), field.type->floats, kUnset);
  field.Read(value, {.file = context.file, .preload = context.preload});
  Vec4 result(kUnset);
  for (int axis = 0; axis < field.type->floats; ++axis) result[axis] = field.Floats()[axis];
  return result;
}

// `value` points into the JSON being read, which must outlive the list.
struct WrittenKey {
  float time;
  const Json* value;
  Ease ease;
};

std::vector<WrittenKey> ListKeys(const Json& keys, Ease ease, std::optional<float> length,
                                 bool stepped) {
  // Anything but a map is a constant: one key at 0, which `Sample` holds for the whole clip.
  if (!keys.IsMap()) return {{0, &keys, ease}};
  ease = TrackReader::ReadEase(keys["ease"], ease);
  std::vector<WrittenKey> listed;
  ReadMembers(keys, [&](const std::string& key, const Json& value) {
    if (key == "spread") {
      if (!length) throw DataError("the state needs a length");
      const Json::List& values = value.AsList();
      // The last of a row of pictures needs its share of the time; the last of numbers is the goal.
      const float gaps = std::max(static_cast<float>(values.size() - (stepped ? 0 : 1)), 1.f);
      // Over 2 s, four pictures land at 0, 0.5, 1 and 1.5, while three numbers land at 0, 1 and 2.
      // A single value lands at 0, as `gaps` is at least 1.
      for (size_t i = 0; i < values.size(); ++i) {
        listed.push_back({*length * (i / gaps), &values[i], ease});
      }
    } else if (key != "ease") {
      // A key may carry its own ease after a blank: "1.5 out" is 1.5 s with the ease out. Without
      // one it takes the ease of the whole map.
      const size_t blank = key.find(' ');
      listed.push_back(
          {ReadSeconds(key.substr(0, blank)), &value,
           blank == key.npos ? ease : TrackReader::ReadEase(key.substr(blank + 1), ease)});
    }
  });
  if (listed.empty()) keys.Reject("at least one key");
  // `Sample` searches by time, but members come in the map's order and "spread" may stand beside
  // timed keys. Keys at equal times stay in the order listed.
  std::ranges::stable_sort(listed, {}, &WrittenKey::time);
  return listed;
}

}  // namespace

Ease TrackReader::ReadEase(const Json& name, Ease fallback) {
  if (name.IsNull()) return fallback;
  const std::optional<Ease> ease = EaseNamed(name.AsString());
  if (!ease) name.Reject("the name of an ease");
  return *ease;
}

std::vector<AnimationTrack> TrackReader::Read(const Json& tracks, Ease ease,
                                              std::optional<float> length) {
  std::vector<AnimationTrack> read;
  ReadMembers(tracks, [&](const std::string& path, const Json& properties) {
    auto& node = static_cast<Node&>(*context_.FindOne(path, [](Node& found) { return &found; }));
    ReadMembers(properties, [&](const std::string& name, const Json& keys) {
      read.push_back(ReadTrack(node, name, keys, ease, length));
    });
  });
  return read;
}

AnimationTrack TrackReader::ReadTrack(Node& node, std::string_view name, const Json& keys,
                                      Ease ease, std::optional<float> length) {
  AnimationTrack track;
  // The sign must go before `Resolve` sees the name: "position.y+" adds to the y of position.
  if (name.ends_with('+') || name.ends_with('*')) {
    track.blend =
        name.ends_with('+') ? AnimationTrack::Blend::Add : AnimationTrack::Blend::Multiply;
    name.remove_suffix(1);
  }
  const Address address = Resolve(node, name);
  // A stepped value is a switch or an index into choices, so adding or multiplying would have no
  // meaning.
  const bool stepped = properties_[address.property].IsStepped();
  if (stepped && track.blend != AnimationTrack::Blend::Replace)
    throw DataError("it cannot be relative");

  track.property = address.property;
  for (const WrittenKey& key : ListKeys(keys, ease, length, stepped)) {
    const Vec4 value = ReadKeyValue(address, *key.value);
    // The first key settles which axes the track drives. The others must match it exactly, or NaN
    // would be blended into a driven axis.
    if (track.keys.empty()) track.axes = AxesOf(value);
    if (AxesOf(value) != track.axes) key.value->Reject("as many numbers as in the first key");
    // Step holds a key's value until the next key is reached, so no index between two choices ever
    // appears.
    track.keys.push_back({key.time, value, stepped ? Ease::Step : key.ease});
  }
  properties_[address.property].axes |= track.axes;
  return track;
}

TrackReader::Address TrackReader::Resolve(Node& node, std::string_view name) {
  static const std::map<std::string, Kind> kOfNode = {{"position", Kind::Position},
                                                      {"rotation", Kind::Rotation},
                                                      {"scale", Kind::Scale},
                                                      {"active", Kind::Active}};
  std::vector<std::string> words = Split(name, '.');
  const std::optional<int> axis = AxisNamed(words.back());
  // What is left names the property. A lone "y" leaves nothing and means the position's y;
  // "Lamp.color.r" leaves a class and its field.
  if (axis) words.pop_back();
  if (words.empty()) words.push_back("position");

  size_t property = 0;
  int axis_count = 0;
  if (words.size() == 1 && kOfNode.contains(words[0])) {
    property = PropertyOf(node, kOfNode.at(words[0]));
    axis_count = properties_[property].IsStepped() ? 0 : 3;
  } else {
    if (words.size() != 2) throw DataError("there is no such property");
    const ComponentType* type = ComponentType::Named(words[0]);
    Component* component = type ? type->FindOn(node) : nullptr;
    if (!component) throw DataError(Format("{} has no {}", node.Path(), words[0]));
    const FieldList fields = ComponentType::Of(*component)->Fields(*component);
    if (words[1] == "enabled") {
      property = PropertyOf(*component, Kind::Enabled);
    } else if (const Field* field = fields.Find(words[1])) {
      axis_count = field->type->floats;
      property = PropertyOf(*component, axis_count ? Kind::Floats : Kind::Choice, words[1]);
    } else {
      throw DataError("there is no such field");
    }
  }
  // Stepped properties have no axes, so "active.x" is refused, as is "position.w", since position
  // has three.
  if (axis && *axis >= axis_count) throw DataError("there is no such axis");
  return {property, axis};
}

size_t TrackReader::PropertyOf(Object& target, Kind kind, std::string_view field) {
  // `targets_` and `properties_` grow in step, and one index serves both. Finding the existing
  // entry gives tracks of the same property one slot in the pose, where they can blend and fade
  // into each other.
  for (size_t i = 0; i < properties_.size(); ++i) {
    const AnimatedProperty& known = properties_[i];
    if (targets_[i] == &target && known.kind == kind && known.field == field) return i;
  }
  targets_.emplace_back(&target);
  properties_.push_back({.kind = kind, .field = std::string(field)});
  return properties_.size() - 1;
}

Vec4 TrackReader::ReadKeyValue(const Address& address, const Json& value) {
  AnimatedProperty& property = properties_[address.property];
  Vec4 result(kUnset);
  if (address.axis) {
    result[*address.axis] = value.AsFloat();
  } else if (property.kind == Kind::Rotation && value.IsNumber()) {
    // A single number for a rotation turns about z and leaves x and y undriven.
    result.z = value.AsFloat();
  } else if (property.kind == Kind::Active || property.kind == Kind::Enabled) {
    // Has to be tested before the empty field below, which switches share with position, rotation
    // and scale.
    result.x = value.AsBool();
  } else if (property.field.empty()) {
    Vec3 vector(kUnset);
    ReadValue(vector, value, context_);
    result = Vec4(vector, kUnset);
  } else {
    const auto& component = static_cast<Component&>(*targets_[address.property]);
    result = TryOnSpare(component, property.field, value, context_);
  }
  if (property.kind == Kind::Choice) {
    // Equal values share an index. With the choices a and b, another a gives 0, while a new c
    // gives 2, the size before it is appended.
    result.x = std::ranges::find(property.choices, value) - property.choices.begin();
    if (result.x == property.choices.size()) property.choices.push_back(value);
  }
  return result;
}

}  // namespace kolvar
