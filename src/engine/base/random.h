#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace kolvar {

/// A seedable stream (SplitMix64) that gives the same numbers with every standard library.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  /// From `low` up to, but without, `high`; `low` when there is nothing between them.
  int Range(int low, int high);
  /// From `low` to `high`, both included.
  float Range(float low, float high);
  /// From 0 to 1, both included.
  float Value();
  Vec3 Direction();
  Vec3 InsideSphere();

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The one source of chance for the game's rules.
class Random {
 public:
  static void Seed(uint64_t seed);

  static int Range(int low, int high) { return rules_.Range(low, high); }
  static float Range(float low, float high) { return rules_.Range(low, high); }
  static float Value() { return rules_.Value(); }
  static Vec3 Direction() { return rules_.Direction(); }
  static Vec3 InsideSphere() { return rules_.InsideSphere(); }

  /// A position in `items`; 0 when there are none.
  static int Index(const auto& items) { return Range(0, static_cast<int>(std::size(items))); }
  static decltype(auto) Pick(auto& items) { return items.at(Index(items)); }
  static void Shuffle(auto& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      std::swap(items[i], items[Range(0, i + 1)]);
    }
  }

  /// For what only shows or sounds, so that drawing or not drawing changes no outcome.
  static RandomStream& Effects() { return effects_; }

 private:
  static inline RandomStream rules_{0};
  static inline RandomStream effects_{1};
};

}  // namespace kolvar
