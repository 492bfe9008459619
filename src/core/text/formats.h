#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

/// Shaped words and templates for amounts, times and distances.
class Formats : public Component {
 public:
  static inline Ref<Formats> Instance;

  std::string coinsFormat;
  std::string distanceformat;
  std::string tomansFormat;
  std::string morgagesRemainedFormat;
  std::string hour;
  std::string minute;
  std::string second;
  std::string and_;
  std::vector<std::string> storyToGoTemplates;
  std::string aboutString;
  std::string meterString;
  std::string kilometerString;

  /// Hours, minutes and seconds, leaving out those that are 0; ready to draw.
  std::string GetTimeString(float total_seconds) const;
  /// Metres up to 1000, then kilometres; ready to draw.
  std::string GetDistanceString(float meters) const;

  KOLVAR_FIELDS(coinsFormat, distanceformat, tomansFormat, morgagesRemainedFormat, hour, minute,
                second, and_, storyToGoTemplates, aboutString, meterString, kilometerString)

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kolvar
