#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class DragRacing_Area;
class DragRacing_Pointer;
class Image;
class ParticleEmitter;
class Slider;
class SoundSource;
class Sprite;

/// The burnout before the launch: holding the pedal spins the driven wheels up, and keeping the
/// revs inside a green zone that creeps up the dial warms the tyres.
class DragRacing_WarmingTire : public Component {
 public:
  float Power = 60;  ///< Gained a second while the pedal is held.
  float MaxPower = 100;
  float ReducePower = 45;  ///< Lost a second while it is let go.

  float GreenRangePowerStart = 25;  ///< Where the zone starts with no progress.
  float GreenRangePowerEnd = 65;    ///< Where it starts at full progress.
  float GreenRangePowerValue = 22;  ///< Its width.
  float CurrentGreenPowerStart = 0;
  float CurrentGreenPower = 0;       ///< Progress, 0 to 1.
  float AddGreenPowerValue = 0.12f;  ///< Progress a second inside the zone.

  Ref<DragRacing_Pointer> Pointer;
  Ref<DragRacing_Area> GreenPowerArea;
  Ref<Slider> WarmingSlider;
  Ref<Image> PedalImage;
  Asset<Sprite> AccUpSprite, AccDownSprite;
  float WheelsRatio = 40;  ///< Degrees a second of wheel spin for each unit of power.
  std::vector<Ref<ParticleEmitter>> Smokes;  ///< One for each driven wheel.
  Ref<SoundSource> Screech;                  ///< Loud as the power.

  void Active(float time, const std::vector<Ref<Node>>& wheels, Callback<float> end);
  void Deactive();
  /// Ends at once and reports the progress.
  void End();
  void OnAcc(bool down);
  void OnAccDown() { OnAcc(true); }
  void OnAccUp() { OnAcc(false); }

  float currentPower() const { return current_power_; }
  bool IsEnded() const { return is_end_; }

  KOLVAR_FIELDS(Power, MaxPower, ReducePower, GreenRangePowerStart, GreenRangePowerEnd,
                GreenRangePowerValue, AddGreenPowerValue, Pointer, GreenPowerArea, WarmingSlider,
                PedalImage, AccUpSprite, AccDownSprite, WheelsRatio, Smokes, Optional(Screech))
  KOLVAR_OPERATIONS(OnAccDown, OnAccUp, End)

 private:
  /// Progress past which the burnout is done.
  static constexpr float kComplete = 0.9f;
  /// Smoke particles a second for each unit of power.
  static constexpr float kSmokePerPower = 0.5f;

  void OnCreate() override;
  void OnFrame() override;
  void ReportEnd();

  bool is_acc_ = false;
  bool is_over_limit_ = false;
  bool is_end_ = false;
  std::vector<Ref<Node>> wheels_;
  float timer_ = 0;
  float max_timer_ = 0;
  float current_power_ = 0;
  Callback<float> end_;
};

}  // namespace kolvar
