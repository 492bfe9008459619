#pragma once

#include "engine/physics/contact.h"
#include "run/input/audio_manager.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class Animator;
class SpriteRenderer;

/// The warning on the road for a car that comes from behind: a band of chevrons in its lane that
/// turns from amber to red and races faster as it closes in. One serves the run; it lies under the
/// camera's rig, so that it travels with the taxi.
class EoAmbulance_Line : public Component {
 public:
  float MinDistance = 10;    ///< Nearer than this it is all red.
  float MaxDistance = 100;   ///< Farther than this it is amber.
  Ref<Animator> MyAnimator;  ///< Float "Speed", the rate at which the chevrons race.
  Ref<SpriteRenderer> MySprite;

  float flow = 0;  ///< 0 far, 1 near.

  void Active();
  /// `distance` to the car behind, and the z of its lane.
  void Refresh(float distance, float z);
  void Deactive();

  /// The run's one stripe, or none outside a run.
  static EoAmbulance_Line* OfRun();
  /// A car from behind takes the stripe on when it is placed, and lets it go once when it leaves;
  /// `deactivated` is that car's own note of having let it go.
  static void ShowFor(bool& deactivated);
  static void HideFor(bool& deactivated);

  KOLVAR_FIELDS(MinDistance, MaxDistance, MyAnimator, MySprite)

 private:
  /// Green and blue of the far colour, an amber.
  static constexpr float kFarGreen = 0.92156863f;
  static constexpr float kFarBlue = 0.015686275f;
  /// Even far away the colour is this much on its way to red.
  static constexpr float kLeastRed = 0.1f;
  /// Close by, it races this many times faster than far away.
  static constexpr float kExtraSpeed = 3;
};

/// An ambulance that comes up from behind in the taxi's lane, siren going, and drives through
/// whatever does not make way. It places and removes itself; one that passes untouched counts for
/// the quests.
class EoAmbulance : public EoBase, public ContactListener {
 public:
  float Speed = 16;                      ///< Units a second, faster than any taxi.
  float DistanceToCopyLine = 12;         ///< Farther behind than this it follows the taxi's lane.
  float SpeedToChangeLine = 5;           ///< Share of the way to that lane, a second.
  float DistanceToForwardDeactive = 45;  ///< It goes once this far ahead.
  AudioManager::AudioPart MyAudio;

  bool IsCrashed = false;
  bool lineDeactivated = false;
  float distance = 0;  ///< To the taxi, this frame.

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  /// Also the run's clean-ups call it. Unless it was hit, it counts as avoided.
  void Deactive() override;

  KOLVAR_FIELDS(Speed, DistanceToCopyLine, SpeedToChangeLine, DistanceToForwardDeactive, MyAudio)

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void HideLine();

  /// Its `Spawn` has run since its last `Deactive`: filling the pool places nothing.
  bool placed_ = false;
};

}  // namespace kolvar
