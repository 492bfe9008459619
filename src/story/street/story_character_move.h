#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kolvar {

class Camera;
class Driver;

/// The street's two ends along the world x.
class Story_Env : public Component {
 public:
  static inline Ref<Story_Env> Instance;

  float LeftLimit = -10;
  float RightLimit = 10;

  KOLVAR_FIELDS(LeftLimit, RightLimit)

 private:
  void OnCreate() override { Instance = this; }
};

/// Walks the driver figure along x, by the walk buttons or on its own to a chosen x. It sits on
/// the figure's own node, which the camera follows.
class Story_CharacterMove : public Component {
 public:
  Ref<Driver> MyDriver;
  bool isAutoMove = false;
  bool goRight = false;
  bool goLeft = false;
  float limitMinX = 0;  ///< The street's ends, as they were when the figure was placed.
  float limitMaxX = 0;
  float targetAutoWalk = 0;

  void Active(Vec3 position);
  void OnClickRight_Down();
  void OnClickRight_Up();
  void OnClickLeft_Down();
  void OnClickLeft_Up();
  /// Walks to `x`, then calls `end`. The walk also ends, with `end`, where a street end stops it.
  void MoveToPos(float x, Callback<> end);
  /// Ends any walk on its own and lets go of the buttons, without calling back.
  void StopMoveToPos();

  float X() const;

  KOLVAR_FIELDS(MyDriver)

 private:
  void OnFrame() override;
  void Arrive();

  Callback<> end_move_to_pos_;
};

/// An orthographic camera that eases after Babak, or the sky, and never shows past the street.
class Story_Camera : public Component {
 public:
  enum class Target { Sky, Character };

  struct Profile {
    Vec3 Offset{0};
    float Zoom = 5;  ///< Half the view's height.

    KOLVAR_FIELDS(Offset, Zoom)
  };

  Ref<Node> CharacterPos;
  Ref<Node> SkyPos;
  Ref<Node> CameraNode;
  Ref<Camera> MyCamera;
  float FollowSpeed = 4;  ///< Shares of the way a second.
  float ZoomSpeed = 2;
  Target CurrentTarget = Target::Character;
  std::vector<Profile> Profiles;
  int CurrentProfile = 0;
  /// How far the view sinks while a conversation plays, so that the people who speak stand above
  /// the speech boxes along the screen's foot.
  float TalkDrop = 0;

  void SetTarget(Target target) { CurrentTarget = target; }
  void Switch();
  Node* GetTarget() const;
  void ChangePorfile();
  const Profile& GetCurrentProfile() const { return Profiles.at(CurrentProfile); }
  /// Keeps the view's edges inside the street.
  Vec3 CheckPos(Vec3 position) const;
  void SkipToPlayer();

  KOLVAR_FIELDS(Optional(CharacterPos), SkyPos, CameraNode, MyCamera, FollowSpeed, ZoomSpeed,
                CurrentTarget, Profiles, CurrentProfile, TalkDrop)
  KOLVAR_OPERATIONS(ChangePorfile, Switch, SkipToPlayer)

 private:
  void OnLateFrame() override;
  Vec3 TargetPoint() const;
};

}  // namespace kolvar
