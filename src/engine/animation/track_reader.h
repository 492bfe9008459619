#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"

namespace kolvar {

/// Reads the tracks of one animation, and collects the properties they drive with their objects.
class TrackReader {
 public:
  TrackReader(const ReadContext& context, std::vector<AnimatedProperty>& properties,
              std::vector<Ref<Object>>& targets)
      : context_(context), properties_(properties), targets_(targets) {}

  /// Reads a state's `tracks`. Throws `DataError`.
  std::vector<AnimationTrack> Read(const Json& tracks, Ease ease, std::optional<float> length);

  /// Gives `fallback` for null.
  static Ease ReadEase(const Json& name, Ease fallback);

 private:
  /// What a track's name stands for.
  struct Address {
    size_t property = 0;
    std::optional<int> axis;
  };

  Address Resolve(Node& node, std::string_view name);
  size_t PropertyOf(Object& target, AnimatedProperty::Kind kind, std::string_view field = "");
  AnimationTrack ReadTrack(Node& node, std::string_view name, const Json& keys, Ease ease,
                           std::optional<float> length);
  Vec4 ReadKeyValue(const Address& address, const Json& value);

  const ReadContext& context_;
  std::vector<AnimatedProperty>& properties_;
  std::vector<Ref<Object>>& targets_;  ///< One for each property.
};

}  // namespace kolvar
