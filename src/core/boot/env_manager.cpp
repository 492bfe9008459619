/*
 * Draws the weather from all values of the enum, unless IsTest holds the authored one.
 */
#include "core/boot/env_manager.h"

#include "engine/base/random.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(EnvManager)

void EnvManager::MakeRandomWheather() {
  const std::vector<WeatherType> weathers = EnumValues<WeatherType>();
  if (!IsTest) CurrentWeather = Random::Pick(weathers);
}

}  // namespace kolvar
