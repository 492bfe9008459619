#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// The room the garage shows its cars in.
class Garage_Env : public Component {
 public:
  Ref<Node> Root;    ///< Everything of the room.
  Ref<Node> CarPos;  ///< Where the turntable hangs.

  KOLVAR_FIELDS(Root, CarPos)

 private:
  void OnStart() override;
};

/// The overview: a pivot that turns slowly round the car, carrying the camera's anchor.
class Garage_MainCamera : public Component {
 public:
  Ref<Node> CameraTransform;  ///< The anchor for the cars state.
  Ref<Node> MyTransform;      ///< The pivot.
  float Speed = 6;            ///< Degrees a second.

  KOLVAR_FIELDS(CameraTransform, MyTransform, Speed)

 private:
  void OnFrame() override;
};

/// The close-up: a pivot that turns toward whatever is worked on.
class Garage_Camera : public Component {
 public:
  static constexpr float kTurnRate = 5;

  Ref<Node> Root;
  Ref<Node> BaseTramsform;  ///< The pivot.
  Ref<Node> FakeTransform;  ///< Turned at once; the pivot follows it.
  Ref<Node> CameraTransform;
  float Distance = -4;  ///< The anchor's local z.

  void Active() { Root->SetActive(true); }
  void Deactive() { Root->SetActive(false); }
  void SetPosition(Vec3 pos, Vec3 center);
  void RefreshDistance();

  KOLVAR_FIELDS(Root, BaseTramsform, FakeTransform, CameraTransform, Distance)
  KOLVAR_OPERATIONS(Active, Deactive)

 private:
  void OnStart() override { RefreshDistance(); }
  void OnFrame() override;

  Vec3 target_{0};
  Vec3 center_{0};
};

}  // namespace kolvar
