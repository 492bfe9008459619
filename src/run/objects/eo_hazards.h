#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class Animator;
class MeshRenderer;
class SoundSource;

/// A slick of oil that spins the taxi round once.
class EoOil : public EoBase, public ContactListener {
 public:
  Ref<SoundSource> SlideSfx;

  bool isSlide = false;  ///< Has spun the taxi.

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;

  KOLVAR_FIELDS(Optional(SlideSfx))

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// A spring ramp that throws the taxi over the road ahead, with coins along its flight.
class EoJumpPad : public EoBase, public ContactListener {
 public:
  Ref<Animator> MyAnimator;  ///< Bool "Jump".
  Ref<SoundSource> FanarSfx;

  bool isSlide = false;  ///< Has thrown the taxi.

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;

  KOLVAR_FIELDS(MyAnimator, Optional(FanarSfx))

 private:
  void OnTriggerEnter(Collider& other) override;
};

class EoBumps;

/// One lane's part of a speed bump. The gap of a bump has no hump to show.
class EoBumps_Trigger : public Component, public ContactListener {
 public:
  Ref<EoBumps> Parent;
  Ref<MeshRenderer> MyMesh;

  bool IsUsed = false;   ///< The taxi has come onto it.
  bool IsEmpty = false;  ///< The gap.
  bool IsIn = false;     ///< Under the front wheels, and the rear wheel is not over yet.
  Ref<Node> BackWheel;
  float enterTime = 0;

  Node* MyTransform() const { return GetNode(); }
  void SetEmpty(bool empty);

  KOLVAR_FIELDS(Parent, Optional(MyMesh))

 private:
  /// The rear wheel is not looked for sooner than this after the front wheels.
  static constexpr float kRearWheelDelay = 0.2f;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A hump across the road, in one part a lane, one of which is left out as a gap to aim for.
class EoBumps : public EoBase {
 public:
  std::vector<Ref<EoBumps_Trigger>> Parts;

  bool IsBumped = false;  ///< The taxi has hit a raised part.
  int EmptyPartIndex = 0;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void EnterPart(bool empty);
  void ExitPart(bool empty);

  KOLVAR_FIELDS(Parts)
};

}  // namespace kolvar
