/*
 * Sets the weather by hand in a launched GamePlay scene and checks how the camera's image effect
 * answers: whether it is enabled, and which copy of the material takes the new mode.
 */
#include <gtest/gtest.h>

#include "core/boot/env_manager.h"
#include "core/render/camera_helpers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "run/control/game_play.h"
#include "run/hud/weather.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

using Weather = EnvManager::WeatherType;

class RunWeatherTest : public GameTest {};

TEST_F(RunWeatherTest, TheRunsLensShowsRainOrSnowOnItsOwnCopyAndStandsAsideInTheSun) {
  Launch("GamePlay");
  Play("until scene GamePlay within 20\nwait 2");
  GamePlay& run = *GamePlay::Instance;
  CameraRenderer* lens = Camera::Main()->GetNode()->Get<CameraRenderer>();
  ASSERT_TRUE(lens) << "the run's camera carries the weather's lens";
  // Read before the first weather change, so the final check can tell the shared material from the
  // copy behind Own().
  const float authored = lens->ImageEffectMaterial->floats["_Mode"];

  // Sunny follows Snowy and expects the same 1, now on a disabled lens.
  for (const auto& [weather, on, mode] :
       {std::tuple{Weather::Rainy, true, 0.f}, std::tuple{Weather::Snowy, true, 1.f},
        std::tuple{Weather::Sunny, false, 1.f}}) {
    EnvManager::Instance->CurrentWeather = weather;
    run.MyWeather->Check();
    EXPECT_EQ(lens->IsEnabled(), on) << static_cast<int>(weather);
    EXPECT_EQ(lens->Own().floats["_Mode"], mode) << static_cast<int>(weather);
  }
  EXPECT_EQ(lens->ImageEffectMaterial->floats["_Mode"], authored) << "the asset stays as authored";
}

}  // namespace
}  // namespace kolvar
