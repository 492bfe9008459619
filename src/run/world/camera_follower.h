#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// Keeps its node level with the main camera along the road, for the sky, the hills and the
/// ground under falling debris, which must never end.
class CameraFollower : public Component {
 public:
  float Offset = 0;  ///< Along x, from the camera.

  KOLVAR_FIELDS(Offset)

 private:
  void OnLateFrame() override;
};

/// Shows the one child that is named after the run's weather, and hides the others.
class WeatherSet : public Component {
 public:
  KOLVAR_OPERATIONS(Apply)

  void Apply();

 private:
  void OnCreate() override { Apply(); }
};

/// Smooths the edges of what the cameras see on high graphics, from the moment a map opens.
class GraphicsLevel : public Component {
 private:
  void OnCreate() override;
};

}  // namespace kolvar
