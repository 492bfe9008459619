#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {

class EoManager;
class Lines;

/// A developer's rig that drives a camera down an endless street with no run around it: it opens
/// a map, lays its lanes, builds chunks ahead and lets the spawner fill the road. Its buttons
/// change the map, the weather and the graphics, and open the scene again.
class RoadPreview : public Component {
 public:
  Ref<Node> Rig;  ///< Stands in for the taxi; the camera rides on it.
  Ref<EoManager> Spawner;
  Ref<Lines> _lines;
  float Speed = 9;  ///< Units a second.
  std::string DefaultMap = "Map_Bazaar";

  void ShowBazaar() { Reopen("Map_Bazaar", -1); }
  void ShowAvenue() { Reopen("Map_Avenue", -1); }
  void ShowOldQuarter() { Reopen("Map_Old", -1); }
  void Sunny() { Reopen("", 0); }
  void Rainy() { Reopen("", 1); }
  void Snowy() { Reopen("", 2); }
  void ToggleGraphics();

  KOLVAR_FIELDS(Rig, Spawner, _lines, Speed, DefaultMap)
  KOLVAR_OPERATIONS(ShowBazaar, ShowAvenue, ShowOldQuarter, Sunny, Rainy, Snowy, ToggleGraphics)

 private:
  /// The run builds the next chunk when the car is this near the street's end.
  static constexpr float kChunkAhead = 50;
  /// Seconds after the map opens that its lanes are surely laid.
  static constexpr float kSetUpDelay = 0.5f;

  void OnStart() override;
  void OnFrame() override;
  void SetUp();
  /// An empty map or a weather of -1 keeps the present one.
  void Reopen(const std::string& map, int weather);

  bool set_up_ = false;
  float end_ = 0;
};

}  // namespace kolvar
