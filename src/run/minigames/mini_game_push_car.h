#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "run/minigames/additive_system.h"

namespace kolvar {

class Animator;
class GroundPiece;
class Image;
class Rect;
class SoundSource;
class MiniGame_PushCar_BarDController;
class MiniGame_PushCar_Meter;

/// Pushing a stalled car until it starts: a needle sweeps a dial with a green arc, and each tap
/// inside the arc fills the push bar a step while one outside takes a step away. The fuller the
/// bar, the faster the driver walks and the road rolls; a full bar starts the car.
class MiniGame_PushCar : public Additive::AdditiveBase {
 public:
  int CurrentValue = 0, MaxValue = 5;  ///< Steps of the bar: filled and needed.
  float CurrentDegree = 40;            ///< The green arc, in degrees.
  float RotateSpeed = 150;             ///< The needle, in degrees a second.
  Ref<MiniGame_PushCar_Meter> MyMeter;
  Ref<MiniGame_PushCar_BarDController> MyBar;

  Ref<Node> DriverParent, CarParent;
  Ref<Animator> CarAnimator;              ///< Trigger "GoAway".
  Ref<Animator> MyCameraAnimator;         ///< Bool "Show".
  std::vector<Ref<Node>> WheelTransform;  ///< The stalled car's wheels.

  // The road, which rolls back under the car.
  std::vector<Ref<GroundPiece>> RoadClasses;
  std::vector<Ref<Node>> Roads;
  float DetectPos = -30, SpawnPos = 30;  ///< A piece at or behind the first goes to the second.
  float MinSpeed = 0.6f, MaxSpeed = 3;

  float MinTimeToTalk = 6, MaxTimeToTalk = 10;

  Ref<SoundSource> StartCarSfx, GoAwayCarSfx, CorrectClickSfx, WrongClickSfx, FinishAudioSfx;

  bool isWin = false;
  float currentRoadSpeed = 0;
  Ref<Node> MyDriver;

  void CheckContent() override;
  void Init() override;
  void Show() override;
  void EndAdditive(bool is_done) override;
  using AdditiveBase::EndAdditive;

  /// The meter's answer to a tap.
  void OnMeterClick(bool hit);

  KOLVAR_FIELDS(CurrentValue, MaxValue, CurrentDegree, RotateSpeed, MyMeter, MyBar, DriverParent,
                CarParent, CarAnimator, MyCameraAnimator, WheelTransform, RoadClasses, Roads,
                DetectPos, SpawnPos, MinSpeed, MaxSpeed, MinTimeToTalk, MaxTimeToTalk, StartCarSfx,
                GoAwayCarSfx, CorrectClickSfx, WrongClickSfx, FinishAudioSfx, isWin)

 private:
  static constexpr float kRematchDelay = 1, kWinDelay = 1, kEndWinDelay = 0.5f;
  static constexpr float kTalkDelay = 1.5f, kLeaveDelay = 0.5f;
  /// The arc and speed of the developer's test key.
  static constexpr float kTestDegree = 25, kTestSpeed = 60;
  /// Degrees that a wheel turns for a unit of road.
  static constexpr float kWheelTurn = -200;
  /// The driver's "Hand" for pushing.
  static constexpr int kPushingHands = 4;

  void OnStart() override;
  void OnFrame() override;
  void UpdateWalk();
  void StartWin();
  void Talk();
  void Leave();

  float LastTimeTalk = 0, NextTimeTalk = 0;
  bool isFirstTimeIsDone = false;
};

/// The dial: a needle that sweeps round and a green arc drawn somewhere new each time.
class MiniGame_PushCar_Meter : public Component {
 public:
  Ref<Image> MeterGreenImage;  ///< Filled round, clockwise from its top.
  Ref<Node> MeterGreenTransform;
  Ref<Node> MyNeedle;
  Ref<Animator> NeedleAnimator;  ///< Trigger "Click".
  bool isClicked = false;
  float Degree = 0;          ///< The arc's size.
  float StartAngle = 0;      ///< Where the arc ends going anticlockwise; it begins `Degree` before.
  float Speed = 0;           ///< Degrees a second.
  bool NeedleInArc = false;  ///< Lights the arc while the needle is over it.
  Color ArcColor, LitArcColor;

  Event<bool> OnClick;  ///< Whether the tap hit the arc.

  void Active(float degree, float rotate_speed);
  void Deactive();
  void Click();
  /// Whether a needle at `angle` lies on the arc; both ends count.
  bool IsOnArc(float angle) const;
  float NeedleAngle() const;

  KOLVAR_FIELDS(MeterGreenImage, MeterGreenTransform, MyNeedle, NeedleAnimator, isClicked, Degree,
                StartAngle, Speed, NeedleInArc, ArcColor, LitArcColor)

 private:
  void OnFrame() override;
};

/// One strip of the push bar, whose length is its x scale.
class MiniGame_PushCar_Bar : public Component {
 public:
  float Target = 0;
  Ref<Image> myImage;
  Ref<Rect> MyRect;
  float Speed = 6;  ///< How quickly it grows or shrinks to its target.

  /// At once.
  void SetValue(float value);
  float Length() const;

  KOLVAR_FIELDS(Target, myImage, MyRect, Speed)

 private:
  void OnFrame() override;
};

/// The push bar: a strip that shows the change in green or red, and one that follows it.
class MiniGame_PushCar_BarDController : public Component {
 public:
  Ref<MiniGame_PushCar_Bar> BackBar, FrontBar;
  float CurrentValue = 0;  ///< From 0 to 1.
  Color GrowColor{0, 1, 0, 1}, ShrinkColor{1, 0, 0, 1};

  void Init(float current);
  void SetValue(float target);
  void Deactive();

  KOLVAR_FIELDS(BackBar, FrontBar, CurrentValue, GrowColor, ShrinkColor)

 private:
  static constexpr float kFollowDelay = 0.5f;

  Sequence Change(float target, bool grows);

  Ref<RunningSequence> change_;
};

}  // namespace kolvar
