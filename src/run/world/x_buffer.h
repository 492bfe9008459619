#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class CrossRoad;

/// The kinds of road stretch with a traffic rule. `None` marks the run as outside every one.
enum class SectionType { CrossRoad, NoHorn, NoOverSpeed, NoStop, None };

/// A stretch of road with a rule or a crossroad.
struct RoadSection {
  float Start = 0;
  float End = 0;
  SectionType Type = SectionType::CrossRoad;
  bool Abused = false;  ///< Its rule was broken once, or a mini-game spent it: no more tickets.
  Ref<CrossRoad> CrossRoadRefrence;
};

/// What occupies the road along x: one area for every object on it, and the stretches that hold
/// a rule or a crossroad. The spawner asks it where the next object may stand.
class xBuffer : public Component {
 public:
  /// The stretch that one object occupies.
  struct XB {
    float Start = 0;  ///< The object's x when it was placed.
    float End = 0;    ///< The x of its far end.
    bool CleanSideWalk = false;
  };
  using Section = RoadSection;

  /// Nothing new starts nearer than this, however empty the road.
  static constexpr float kFirstFreeX = 30;
  /// How far before and past a crossroad section a new object is kept.
  static constexpr float kCrossRoadMargin = 5;

  static inline Ref<xBuffer> Instance;

  std::map<std::string, XB> Bs;
  /// In the order they were appended. The spawner and the run controller change them directly.
  std::vector<std::shared_ptr<RoadSection>> Sections;

  /// A name that is already there is refused, and the stored area stays.
  void AddArea(const std::string& name, float start, float end, bool clean);
  /// A name that is not there is ignored.
  void RemoveArea(const std::string& name);
  /// The x before which a new object must not start.
  float GetLastEnd() const;
  /// `s`, pushed past each crossroad that it falls in.
  float CheckForCrossRoad(float s) const;
  /// Drops the rule sections that overlap a crossroad, then those that overlap any other
  /// section, keeping the later of two.
  void ReArenge();
  /// The first section that overlaps [start, end], or none.
  std::shared_ptr<RoadSection> GetSectionInGap(float start, float end) const;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kolvar
