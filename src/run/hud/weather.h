#pragma once

#include <memory>
#include <vector>

#include "core/render/camera_helpers.h"
#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kolvar {

class Animator;
class Image;
class Material;
class Slider;
class SoundSource;
class Sprite;

/// Dresses the run for its weather: sun glare, rain or snow, the lens and the sound of rain.
class GP_Weather : public Component {
 public:
  std::vector<Ref<Node>> RainObj;
  std::vector<Ref<Node>> SnowObj;
  Ref<Node> ScreenSunEffect;
  Ref<Node> ScreenIceEffect;
  Ref<CameraRenderer> MyCameraRenderer;
  Ref<SoundSource> RainSfx;
  /// The car's own materials, handed over by the run; snow settles on them.
  std::vector<Asset<Material>> CarMaterial;
  // A tuning aid for the snow on the car.
  Ref<Slider> S;
  Asset<Material> MyMaterial;

  void Check();
  void ChangeSnowValue(float value);
  void SetToCar();

  KOLVAR_FIELDS(RainObj, SnowObj, ScreenSunEffect, ScreenIceEffect, Optional(MyCameraRenderer),
                RainSfx, Optional(S), Optional(MyMaterial))
  KOLVAR_OPERATIONS(Check, ChangeSnowValue, SetToCar)

 private:
  CameraRenderer* FindLens();
};

class ScreenDirt;

/// One splash of mud on the windscreen. It fades by itself; taps on it hurry it.
class ScreenDirt_Drop : public Component {
 public:
  Ref<Node> VisualRect;  ///< Scaled.
  Ref<Image> MyImage;
  std::vector<Asset<Sprite>> Sprites;
  float MaxTime = 6;  ///< Seconds of game time to fade out.
  Color StartColor{1, 1, 1, 1};
  Color EndColor{1, 1, 1, 0};

  bool isActive = false;    ///< Fading.
  bool isSelected = false;  ///< Taken from the pool.
  float currentTime = 0;

  void Active(ScreenDirt& parent, Vec2 position, float delay);
  void _Active();
  void Deactive();
  /// A tap takes half its life.
  void OnClick();

  static constexpr float kTapReach = 100;  ///< Screen pixels from the drop.

  KOLVAR_FIELDS(VisualRect, MyImage, Sprites, MaxTime, StartColor, EndColor)
  KOLVAR_OPERATIONS(OnClick)

 private:
  void OnFrame() override;
  Ref<ScreenDirt> Parent;
};

/// Mud on the windscreen in rain and snow, and the wiper that clears it.
class ScreenDirt : public Component {
 public:
  Ref<Node> CleanScreenParent;  ///< Carried by the wiper.
  Ref<Node> DirtScreenParent;
  std::vector<Ref<ScreenDirt_Drop>> Drops;
  Ref<Animator> MyAnimator;                                ///< Trigger "Clean".
  float MinX = -560, MaxX = 560, MinY = -260, MaxY = 260;  ///< Where drops land, from the middle.
  Ref<SoundSource> SplashSfx;
  Ref<SoundSource> WiperSfx;

  std::vector<Ref<ScreenDirt_Drop>> ActiveDrops;
  std::vector<Ref<ScreenDirt_Drop>> CleaningDrops;

  void Drop();
  void Clean();
  /// The wiper's animation has passed over the glass.
  void OnWiperClean();
  ScreenDirt_Drop* GetFreeDrop() const;
  void OnDeactiveDrop(ScreenDirt_Drop& drop);

  KOLVAR_FIELDS(CleanScreenParent, DirtScreenParent, Drops, MyAnimator, MinX, MaxX, MinY, MaxY,
                SplashSfx, WiperSfx)
  KOLVAR_OPERATIONS(Drop, Clean, OnWiperClean)

 private:
  static constexpr float kApart = 200;  ///< Layer units between the drops of one splash.
  static constexpr int kMostRedraws = 15;
  static constexpr float kDropDelay = 0.07f;

  void OnFrame() override;
  bool checkLastDistance(Vec2 point, float distance) const;

  std::vector<Vec2> last;
};

/// A flat shadow that lies under a collider at a fixed height.
class ShadowAgent : public Component {
 public:
  bool DontUpdate = false;  ///< Its owner moves it.

  void Active(float y, Collider& target);
  void RefreshPos();
  void Deactive();
  bool Follows(const Collider& target) const { return MyTarget == &target; }
  bool HasTarget() const { return MyTarget && MyTarget->GetNode()->IsActiveInWorld(); }

  KOLVAR_FIELDS(DontUpdate)

 private:
  void OnLateFrame() override;

  Ref<Collider> MyTarget;
  float _y = 0;
};

/// Hands shadows from a pool to whatever of its layers passes through it.
class ShadowArea : public Component, public ContactListener {
 public:
  Template<ShadowAgent> Shadow;
  int Count = 8;
  LayerMask Layers;
  float Y = 0.05f;  ///< The height at which its shadows lie.

  ShadowAgent* GetFree() const;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  KOLVAR_FIELDS(Shadow, Count, Layers, Y)

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<ShadowAgent>> Agents;
  std::vector<Ref<Collider>> Os;
  std::vector<Ref<ShadowAgent>> ActiveAgents;
};

}  // namespace kolvar
