#pragma once

#include "core/storage/saved.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The weather of the next or current run, and the graphics choice.
class EnvManager : public Component {
 public:
  enum class WeatherType { Sunny, Rainy, Snowy };

  static inline Ref<EnvManager> Instance;
  static inline Saved<bool> HighGraphic{"HighGraphic", false, SavedFor::Device};

  WeatherType CurrentWeather = WeatherType::Sunny;
  bool IsTest = false;  ///< Keeps the authored weather in place of a random one.

  void MakeRandomWheather();

  KOLVAR_FIELDS(CurrentWeather, IsTest)

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kolvar
