#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class Animator;
class ParticleEmitter;
class SoundSource;

/// One coin on the road. It spins until the taxi takes it; a quick run of coins sings a see-saw
/// of pitches. A free-standing coin (dropped on a jump's path or by the money car) belongs to no
/// row and removes itself once the taxi has left it behind.
class Eo_Coin_Visual : public Component, public ContactListener {
 public:
  Ref<Animator> MyAnimator;  ///< Bools "Deactive" (a quick vanish) and "Dance" (collected).
  Ref<Node> CoinTransform;   ///< The spinning model.
  Ref<SoundSource> MyAudio;
  float SpeedRotate = 180;  ///< Degrees a second.
  bool IsIndependent = false;
  bool IsQuickDeactive = false;

  bool used = false;

  /// Shared by every coin, so that a row sings as one; each world starts it afresh, as it starts
  /// the game clock afresh.
  struct Song {
    float pitch = 1;
    float lastGet = 0;     ///< Game time of the last coin taken.
    bool AddPith = false;  ///< The pitch is rising.
  };
  static Song& TheSong();

  /// `delay` is its place in the row, which sets how far its spin is ahead of the first's.
  void Active(float delay);
  void Use();
  void Deactive();

  KOLVAR_FIELDS(MyAnimator, CoinTransform, Optional(MyAudio), SpeedRotate, IsIndependent,
                IsQuickDeactive)

 private:
  /// A pause longer than this starts the song again.
  static constexpr float kSongPause = 2;
  static constexpr float kPitchStep = 0.05f;
  static constexpr float kLowestPitch = 0.55f;
  static constexpr float kHighestPitch = 0.95f;
  /// How far behind the taxi a free-standing coin goes.
  static constexpr float kBehindTaxi = 3;
  /// Each coin of a row spins this many degrees ahead of the one before it.
  static constexpr float kPhaseDegrees = 30;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

/// A row of coins.
class EoCoin : public EoBase {
 public:
  std::vector<Ref<Eo_Coin_Visual>> Coins;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;

  KOLVAR_FIELDS(Coins)
};

/// A gem or a fuel can: it glows on the road until the taxi drives through it, then bursts and
/// stays hidden until the spawner takes it away.
class EoPickUp : public EoBase, public ContactListener {
 public:
  Ref<SoundSource> MySfx;
  Ref<ParticleEmitter> LoopParticle;
  Ref<Node> VisualObject;
  Ref<Node> ExplosionParticle;

  bool isCrashed = false;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void OnAccident();

  KOLVAR_FIELDS(Optional(MySfx), Optional(LoopParticle), VisualObject, Optional(ExplosionParticle))

 protected:
  /// What it gives the run.
  virtual void Give() = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

class EoGem : public EoPickUp {
 public:
  int Value = 1;  ///< Gems given.

  KOLVAR_FIELDS(Value)

 private:
  void Give() override;
};

class EoFuel : public EoPickUp {
 private:
  void Give() override;
};

}  // namespace kolvar
