#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Camera;
class Rect;
class SoundSource;

/// The sky of the street: the day turns while its clouds drift across.
class Story_Sky : public Component {
 public:
  std::vector<Ref<Node>> Clouds;
  std::vector<float> CloudSpeeds;  ///< Units a second along each cloud's x; made anew each cycle.
  Vec2 LimitX{-10, 10};            ///< Minimum, then maximum, in the sky's own units.
  Vec2 LimitY{2, 4};
  Vec2 Speeds{0.5f, 1.5f};
  Ref<Animator> SkyAnimator;  ///< Trigger "Change".

  /// Turns the day and calls `end` 4.5 s later.
  void StartCycle(Callback<> end);

  KOLVAR_FIELDS(Clouds, LimitX, LimitY, Speeds, Optional(SkyAnimator))

 private:
  void OnFrame() override;
  void PlaceCloud(Node& cloud, float x, float& speed);

  Callback<> end_;
  bool cycling_ = false;
};

/// The loops heard in each place, faded into one another.
class Story_AmbientSfx : public Component {
 public:
  enum class OtherType { Street, Hospital, KhoneAmoo, KhooneNiloufar, Karkhone, AtigheForoshi };

  struct OA {
    Ref<SoundSource> Source;
    OtherType Type = OtherType::Street;
    float TargetVolume = 0.4f;

    void SetVolume(float target);
    /// One frame of the fade.
    void Advance(float seconds);

    KOLVAR_FIELDS(Source, Type, TargetVolume)

   private:
    bool fading_ = false;
    float elapsed_ = 0;
    float start_ = 0;
    float target_ = 0;
  };

  std::vector<OA> Others;

  void PlayOther(OtherType type);

  KOLVAR_FIELDS(Others)

 private:
  void OnFrame() override;
};

/// A background layer that moves by a share of the camera's movement.
class PerspectiveObj : public Component {
 public:
  Ref<Node> Target;
  Ref<Node> MyTransform;
  float Ratio = 0.5f;

  KOLVAR_FIELDS(Target, MyTransform, Ratio)

 private:
  void OnStart() override;
  void OnLateFrame() override;

  float last_x_ = 0;
};

/// A background layer placed from the camera's position, within bounds.
class PerspectiveObj_Fix : public Component {
 public:
  Ref<Node> Target;
  Ref<Node> MyTransform;
  float Ratio = 0.5f;
  float MaxX = 100;
  float MinX = -100;

  KOLVAR_FIELDS(Target, MyTransform, Ratio, MaxX, MinX)

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void Place();

  float start_x_ = 0;
};

/// Someone in the street who turns to the player to talk, and back again.
class Story_NPC : public Component {
 public:
  Ref<Node> MyTransform;
  float Normal = 1;  ///< The x scale that faces +x.

  void LookAtPlayer(float x);
  void LookNormal();

  KOLVAR_FIELDS(Optional(MyTransform), Normal)

 private:
  Node& Figure() const { return MyTransform ? *MyTransform : *GetNode(); }

  Vec3 stored_scale_{0};
};

/// A walk along the street's x, from one spot to the next, at a pace in seconds a unit.
struct StreetWalk {
  bool walking = false;

  void Begin(float from_x, float to_x, float seconds_a_unit);
  /// Moves on by `delta` seconds and gives the x to stand at; stops walking on arrival.
  float Step(float delta);

 private:
  float from_ = 0, to_ = 0, elapsed_ = 0, duration_ = 0;
};

/// Someone who walks to a new spot of the street whenever that spot's story event exists.
class Story_NPC_Move : public Component {
 public:
  struct Position {
    float X = 0;
    std::string Event;

    KOLVAR_FIELDS(X, Event)
  };

  Ref<Node> Person;
  Ref<Animator> PersonAnimator;  ///< Bool "Walk".
  float Speed = 0.5f;            ///< Seconds a unit.
  std::vector<Position> Positions;

  int Reached() const { return index_; }

  KOLVAR_FIELDS(Person, Optional(PersonAnimator), Speed, Positions)

 private:
  void OnEnable() override;
  void OnStart() override { SetUp(); }
  void OnDestroy() override;
  void OnFrame() override;
  void SetUp();
  void Refresh();

  int index_ = -1;
  bool set_up_ = false;
  bool listening_ = false;
  StreetWalk walk_;
};

/// As `Story_NPC_Move`, but it turns the way it walks, moves only for events added by play, and
/// raises an event of its own on arrival.
class Story_NPC_Move2 : public Component {
 public:
  struct Position {
    float X = 0;
    std::string Event;
    std::string EndEvent;  ///< Raised on arrival; may be empty.

    KOLVAR_FIELDS(X, Event, EndEvent)
  };

  Ref<Node> Person;
  Ref<Animator> PersonAnimator;
  float Speed = 0.5f;
  std::vector<Position> Positions;

  int Reached() const { return index_; }

  KOLVAR_FIELDS(Person, Optional(PersonAnimator), Speed, Positions)

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void OnFrame() override;
  Sequence SetUp();
  void Refresh();
  void PlaceAt(float x);

  int index_ = 0;
  bool set_up_ = false;
  bool listening_ = false;
  StreetWalk walk_;
};

/// An arrow at the screen's edge that points to the parked car while it is out of view.
class Story_CarLocator : public Component {
 public:
  Ref<Rect> Arrow;
  Ref<Node> Car;
  Ref<Rect> CanvasRect;
  Ref<Camera> SceneCamera;
  Ref<Animator> ArrowAnimator;  ///< Bool "Hide".
  float y = 100;                ///< The arrow's height on the canvas.

  /// Where the arrow stands for a car at viewport x `viewport_x`; hidden while it is on screen.
  struct Placement {
    float x;
    bool hide;
  };
  static Placement Place(float viewport_x, float canvas_width, float half_arrow,
                         float signed_angle);

  KOLVAR_FIELDS(Arrow, Optional(Car), CanvasRect, SceneCamera, Optional(ArrowAnimator), y)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
