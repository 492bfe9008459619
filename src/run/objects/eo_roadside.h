#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/layers.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class Animator;
class Collider;
class ParticleEmitter;
class SoundSource;

/// A parcel hanging from a bunch of balloons that drifts from one side of the road to the other
/// and back. The taxi that catches it lets the balloons go and takes the coins in it.
class Eo_BoxBallons : public EoBase, public ContactListener {
 public:
  Ref<Animator> MyAnimator;  ///< Bool "GoAway": the balloons fly off.
  int CoinValue = 15;
  Ref<Node> BoxTransform;  ///< The coins fly from here.
  Ref<Node> ExplosionParticle;
  Ref<SoundSource> Sfx;
  Ref<SoundSource> Sfx2;
  float MinTime = 1;  ///< Seconds for one crossing, drawn at each placement.
  float MaxTime = 6;

  bool IsUsed = false;
  float lerpD = 1;  ///< Seconds of this placement's crossings.
  /// Which way the next crossing goes. Kept from one placement to the next.
  bool rightToLeft = false;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void Lerp();
  void playSfx2();

  KOLVAR_FIELDS(MyAnimator, CoinValue, BoxTransform, Optional(ExplosionParticle), Optional(Sfx),
                Optional(Sfx2), MinTime, MaxTime)
  KOLVAR_OPERATIONS(playSfx2)

 private:
  static constexpr float kSecondSoundDelay = 0.2f;
  static constexpr int kFlyingCoins = 5;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  float lerpT = 0;
  float startLerp = 0, endLerp = 0;
};

/// A traffic cone. What runs into it knocks it over, away from itself; it stands up again once
/// that has gone by.
class Eo_TrafficCylinder : public Component, public ContactListener {
 public:
  Ref<Animator> MyAnimator;   ///< Bool "Down".
  Ref<Node> AvatarTransform;  ///< Turns to face what hit it, so that it falls away.
  LayerMask AvaibleLayers;    ///< What can knock it over.

  bool IsDown = false;
  Ref<Node> AttackerObj;

  KOLVAR_FIELDS(MyAnimator, AvatarTransform, AvaibleLayers)

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A burst water main that sprays across its lane and rests, in turn. Spraying, it shoves a taxi
/// that drives into it over to the last lane.
class Eo_Pipe : public Component, public ContactListener {
 public:
  std::vector<Ref<ParticleEmitter>> Particles;
  float Timer = 1.5f;  ///< Seconds of each spray, and of each rest.
  Ref<Collider> MyCol;
  Ref<SoundSource> MySfx;  ///< The hiss of a spray.

  bool isActive = false;
  float currentTime = 0;

  void SetActive(bool active);

  KOLVAR_FIELDS(Particles, Timer, MyCol, Optional(MySfx))

 private:
  /// How quickly the shove moves the taxi, against an ordinary lane change.
  static constexpr float kShoveRatio = 3;

  void OnCreate() override { SetActive(true); }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kolvar
