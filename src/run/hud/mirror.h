#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Image;
class Rect;
class Sprite;

/// A passenger as the rear-view mirror shows them. The roadside passenger implements it.
class MirrorRider {
 public:
  /// The trip so far: up to 1 short of the target, 1 to 2 within the tolerated overshoot, and up
  /// to 3 beyond it.
  virtual Event<float>& TripDistanceChanged() = 0;
  /// The car has crashed with them aboard.
  virtual Event<>& Disliked() = 0;
  virtual Asset<Sprite> Face() const = 0;

 protected:
  ~MirrorRider() = default;
};

/// One face in the mirror, which flies in from where the passenger got on and out to where they
/// get off. Its base fills with the trip and turns from green to yellow to red.
class GamePlay_UI_Mirror_Avatar : public Component {
 public:
  Ref<Animator> MyAnimator;  ///< Float "Speed", bool "Ready".
  Ref<Node> ParticleObj;     ///< Sparkles once the target is reached.
  Ref<Node> LikeObj;
  Ref<Animator> LikeAnimator;  ///< Bool "Hide".
  Ref<Image> AvatarImage;
  Ref<Image> BaseColor;

  bool IsFree() const { return !GetNode()->IsActive(); }
  bool Shows(const MirrorRider& rider) const { return rider_lifetime_ && rider_ == &rider; }
  Ref<Rect> Seat() const { return _targetRect; }

  /// Flies from screen point `from` to `seat` in a second, then runs `end`.
  void Active(MirrorRider& rider, Ref<Rect> seat, Vec2 from, Callback<> end);
  /// Flies out under `parent` to screen point `to` in half a second, then runs `end` and hides.
  void Deactive(Node& parent, Vec2 to, Callback<> end);

  void Passenger_OnChangeTripDistance(float ratio);
  void Passenger_OnDislike();

  KOLVAR_FIELDS(MyAnimator, ParticleObj, LikeObj, LikeAnimator, AvatarImage, BaseColor)

 private:
  static constexpr float kBoardSeconds = 1;
  static constexpr float kLeaveSeconds = 0.5f;

  void OnFrame() override;
  void _lerp(Vec3 target, float seconds, Callback<> end);
  void _deactive();
  void StopListening();

  Ref<Rect> _targetRect;
  MirrorRider* rider_ = nullptr;
  Ref<Object> rider_lifetime_;  ///< The rider is a component, which may be gone by the drop-off.
  bool isLerp = false;
  Vec3 lerpStart{0};
  Vec3 lerpTarget{0};
  float lerpT = 0;
  float lerpD = 1;
  Callback<> lerpEnd;
  Callback<> Deactive_end;
};

/// The rear-view mirror: one face for each passenger aboard.
class GamePlay_UI_Mirror : public Component {
 public:
  std::vector<Ref<GamePlay_UI_Mirror_Avatar>> Avatars;
  Ref<Node> MyRect;  ///< Faces that leave fly from here.
  std::vector<Ref<Rect>> TargetSeats;
  Ref<Rect> ExtraSeat;  ///< Only with the extra passenger's special.

  /// `from` is the point in the world where they got on. With no free face nothing shows and
  /// `end` never runs.
  void AddPassenger(MirrorRider& rider, Vec3 from, Callback<> end);
  /// `end` runs once the face has flown to `to` and gone; for a passenger with no face, at once.
  void RemovePassenger(MirrorRider& rider, Vec3 to, Callback<> end);

  GamePlay_UI_Mirror_Avatar* GetFreeAvatar() const;
  GamePlay_UI_Mirror_Avatar* GetPassengerAvatar(const MirrorRider& rider) const;
  /// Takes it; none when every seat is taken.
  Ref<Rect> GetFreeTargetSeat();
  void SetFreeTargetSeat(const Ref<Rect>& seat);
  int TakenSeats() const;

  KOLVAR_FIELDS(Avatars, MyRect, TargetSeats, ExtraSeat)

 private:
  void OnCreate() override;

  std::vector<bool> TargetSeatBools;
  bool ExtraSeatBool = false;
};

}  // namespace kolvar
