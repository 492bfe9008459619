#pragma once

#include <string>

#include "core/tables/game_types.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/content/declare.h"

namespace kolvar {

/// A place on the city map that a run can start from. The map's own record adds its button.
struct CityPoint {
  std::string Name;
  std::string EventName;     ///< The level's name in analytics.
  std::string MapSceneName;  ///< Empty for the game manager's default map.
  Vec3 Point{0};             ///< In the city scene.
  std::string Desc;
  CarRatingClass MinimumCarClass = CarRatingClass::C;  ///< The worst class it admits.
  Color PageColor;
  float TripMoneyRatio = 1;  ///< Multiplies the distance part of each fare.

  KOLVAR_FIELDS(Name, EventName, MapSceneName, Point, Desc, MinimumCarClass, PageColor,
                TripMoneyRatio)
};

}  // namespace kolvar
