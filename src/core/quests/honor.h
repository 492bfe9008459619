#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class ParticleEmitter;
class Rect;
class Text;

/// One "+5" or "-3" beside the honour meter.
class HonorNumber : public Component {
 public:
  Ref<Rect> MyRect;
  Ref<Animator> MyAnimator;
  Ref<Text> TextUI;

  void Active(int value, bool add, Vec2 position);
  /// The end of its animation calls this.
  void Deactive() { GetNode()->SetActive(false); }

  KOLVAR_FIELDS(MyRect, Optional(MyAnimator), TextUI)
  KOLVAR_OPERATIONS(Deactive)
};

/// The honour meter: a handle that slides between -`MaxX` and `MaxX`, and particles that turn
/// from red through yellow to green along the way.
class HonorUI : public Component {
 public:
  Ref<Rect> HandlerTransform;
  float MaxX = 200;  ///< Where the handle stands on a full meter; an empty one is at 0.
  Ref<Animator> HandlerAnimator;
  Ref<ParticleEmitter> MyParticleSystem;
  Ref<Animator> MyAnimator;  ///< Shows the meter through the bool "Show".
  std::vector<Ref<HonorNumber>> Numbers;

  /// Puts the handle at once at a share of the meter.
  void SetValue(float value);
  void SetX(float x);
  /// Pops the change up at the handle, then slides the handle there in a second.
  void GoToValue(float value, int add_number, bool add);
  void Shake();
  HonorNumber* GetNumber() const;

  KOLVAR_FIELDS(HandlerTransform, MaxX, Optional(HandlerAnimator), Optional(MyParticleSystem),
                Optional(MyAnimator), Numbers)
  KOLVAR_OPERATIONS(Shake)

 private:
  void OnFrame() override;
  void Colour();

  Vec3 xPos{0};
  bool isLerping = false;
  float lerpStart = 0;
  float lerpTarget = 0;
  float lerpT = 0;
  float lerpD = 1;  ///< Seconds of real time.
};

/// The player's honour. The meter is switched off for now: honour reads 0 and stays hidden,
/// though the road still reports every good and bad deed to it.
class Honor : public Component {
 public:
  static inline Ref<Honor> Instance;

  Ref<HonorUI> UI;
  float MaxHonorValue = 100;

  float CurrentValue() const { return 0; }
  /// Kept under "CurrentHonor", which nothing reads yet.
  void SetCurrentValue(float value);
  float CurrentValueNormalized() const { return CurrentValue() / MaxHonorValue; }

  void Add(int /*value*/) {}
  void Decrease(int /*value*/) {}
  /// Leaves the meter hidden while honour is switched off.
  void ShowUI();
  void HideUI();

  KOLVAR_FIELDS(Optional(UI), MaxHonorValue)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace kolvar
