#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class DragRacing_Area;
class DragRacing_Pointer;
class Text;

/// The launch and the gears: hold the accelerator so that the needle sits in the launch zone when
/// the start timer runs out, then shift up with the needle in each gear's zone.
class DragRacing_GearSystem : public Component {
 public:
  enum class State { ReadyForAction, GearChanging };

  /// How a launch or a shift went: too early, in the zone, too late.
  static constexpr int kLow = -1, kHit = 0, kHigh = 1;

  float TimeForStart = 3;        ///< Seconds of the launch.
  float WarmingUpTarget = 6000;  ///< Middle of the launch zone, in revs.
  float WarmingUpRange = 1400;   ///< Its width.
  float DifferentialGearRatio = 1;
  std::vector<float> GearRatios;          ///< One for each gear.
  std::vector<float> GearRightSpots;      ///< Middle of each gear's shift zone, in revs.
  std::vector<float> GearRightSpotRange;  ///< Its width.
  float Power = 0;
  float RPM = 0;
  int MaxRpm = 9000;
  int CurrentGearIndex = 0;
  float PowerAddSpeed = 2500;  ///< A second.

  Ref<DragRacing_Pointer> Pointer;
  Ref<DragRacing_Area> Area;
  Ref<Node> AccButtonObj;
  Ref<Node> ChangeGearUpButtonObj;
  Ref<Node> ChangeGearDownButtonObj;
  Ref<Text> GearText;   ///< The gear engaged, counted from 1.
  Ref<Text> TimerText;  ///< Whole seconds left of the launch.

  void Active();
  void OnAccDown() { is_acc_ = true; }
  void OnAccUp() { is_acc_ = false; }
  void GoUp();
  void GoDown();

  State CurrentState() const { return state_; }
  /// Where revs lie against a zone; its start counts as too late, as does its end.
  static int Judge(float rpm, float start, float range);

  KOLVAR_FIELDS(TimeForStart, WarmingUpTarget, WarmingUpRange, DifferentialGearRatio, GearRatios,
                GearRightSpots, GearRightSpotRange, MaxRpm, PowerAddSpeed, Pointer, Area,
                AccButtonObj, ChangeGearUpButtonObj, ChangeGearDownButtonObj, Optional(GearText),
                Optional(TimerText))
  KOLVAR_OPERATIONS(OnAccDown, OnAccUp, GoUp, GoDown)

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetState(State state);
  void ShowGear();

  State state_ = State::ReadyForAction;
  bool is_acc_ = false;
  float timer_ = 0;
  float start_area_ = 0;
  float range_area_ = 0;
};

}  // namespace kolvar
