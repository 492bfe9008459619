#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/physics/contact.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class LineRenderer;
class SoundSource;
class SpriteRenderer;
class WorldText;

/// The landing zone under a drone: it knows whether the taxi is inside.
class EoDrone_Trigger : public Component, public ContactListener {
 public:
  bool playerInIt = false;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A delivery drone that flies in from behind and hovers over a landing zone drifting between the
/// lanes. Keep the taxi in the zone and its gauge fills; full, the drone lands its parcel on the
/// taxi and pays. Left alone too long with a low gauge, it gives up and flies off.
class EoDrone : public EoBase {
 public:
  enum class State { FindLandPlace, Landing, GoAway, LandingFinished };

  int RewardCoin = 30;
  float LandingSpeed = 1.2f;   ///< Units a second, down.
  float DroneFollowSpeed = 3;  ///< Share of the way to the zone's z, a second.
  float MaxValue = 100;
  float AddValueInTime = 40;     ///< A second, inside the zone.
  float ReduceValueInTime = 25;  ///< A second, outside it.
  float MaxTime = 9;             ///< Seconds of searching before it may give up.
  float ThinkTime = 0.2f;        ///< Seconds between two thoughts of another lane.
  float RotateSpeed = 1800;      ///< Rotor degrees a second.

  Ref<Node> DroneTransform;  ///< The body, which bobs, tilts and follows the zone.
  Ref<Node> GroundTransform;
  Ref<SpriteRenderer> GroundSprite;
  std::vector<Ref<Node>> GroundCorners;
  std::vector<Ref<LineRenderer>> LineRenderers;  ///< One to each corner.
  Ref<Node> MaskTransform;                       ///< Covers the gauge's empty part.
  Ref<WorldText> MyPercentText;
  Ref<Node> DroneVisualObj;
  Ref<Node> CoinParticleObj;
  std::vector<Ref<Node>> DroneBlades;
  Ref<SoundSource> CatchSfx;
  Ref<EoDrone_Trigger> Dt;

  Color WhiteColor = kWhite;   ///< The taxi is outside.
  Color InColor = kWhite;      ///< Inside, with an empty gauge,
  Color FilledColor = kWhite;  ///< and with a full one.

  State CurrentState = State::FindLandPlace;
  float CurrentSpeed = 0;
  float Ratio = 1;  ///< Of its speed: 3 going away, 0 once it has landed.
  float CurrentValue = 0;
  float CurrentTime = 0;  ///< Seconds searched.
  Color _currentColor = kWhite;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void RefreshMask();
  void LandingFinish();
  void DrawLines();

  KOLVAR_FIELDS(RewardCoin, LandingSpeed, DroneFollowSpeed, MaxValue, AddValueInTime,
                ReduceValueInTime, MaxTime, ThinkTime, RotateSpeed, DroneTransform, GroundTransform,
                GroundSprite, GroundCorners, LineRenderers, MaskTransform, MyPercentText,
                DroneVisualObj, Optional(CoinParticleObj), DroneBlades, Optional(CatchSfx), Dt,
                WhiteColor, InColor, FilledColor)

 private:
  static constexpr float kStartHeight = 2.9f;
  /// It comes in this far behind the taxi.
  static constexpr float kStartBehind = 5;
  /// Of the taxi's range from cruising to top speed, it flies at this share above cruising.
  static constexpr float kSpeedShare = 0.25f;
  /// A gauge under this share of full after its time lets it give up.
  static constexpr float kGiveUpShare = 1 / 1.5f;
  /// Each thought moves the zone with this chance.
  static constexpr float kLaneChangeChance = 0.2f;
  static constexpr float kZoneFollowRate = 6;
  static constexpr float kFadeRate = 4;
  static constexpr float kGoAwayRatio = 3;
  static constexpr float kZoneAlpha = 0.6f;
  /// Below this height it has landed.
  static constexpr float kLandedHeight = 1.5f;
  /// The bob: it sinks toward the low mark and turns at the upper turning height, and back.
  static constexpr float kBobLow = 2.4f, kBobTurnLow = 2.8f, kBobHigh = 3.4f, kBobTurnHigh = 3.0f;
  static constexpr float kMaxTilt = 30;
  static constexpr float kTiltFullAt = 0.1f;
  static constexpr float kTiltDeadZone = 0.01f;
  static constexpr int kFlyingCoins = 10;

  void OnFrame() override;
  void Search(float dt);
  void Fly(float dt, Node& taxi);
  void Fade(float dt);

  std::array<float, 4> blade_speeds_{};
  bool bob_sinking_ = true;
  float last_lane_change_ = 0;
};

}  // namespace kolvar
