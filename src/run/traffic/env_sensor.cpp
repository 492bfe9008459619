/*
 * Casts a single ray on request and keeps the latest result; `MyTransform` must be set by then.
 */
#include "run/traffic/env_sensor.h"

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(EnvSensor)

std::optional<RayHit> EnvSensor::Check() {
  last_hit_ =
      Physics::CastRay(MyTransform->Position(), MyTransform->Forward(), Distance, LayerMasks);
  return last_hit_;
}

}  // namespace kolvar
