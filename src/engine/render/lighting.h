#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Sun, ambient light, fog and sky. The one enabled last serves every camera that names none.
class Lighting : public Component, public Atmosphere {
 public:
  KOLVAR_FIELDS(sun_direction, sun_color, ambient_sky, ambient_ground, fog, fog_color, fog_start,
                fog_end, sky_top, sky_horizon, horizon_height)

  static Atmosphere Current();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kolvar
