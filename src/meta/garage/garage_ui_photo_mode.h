#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/control.h"

namespace kolvar {

class Animator;
class Camera;
class Canvas;
class GarageScene;
class GarageScene_UI_PhotoMode;
class Image;
class Slider;
class Sprite;
class Text;

/// The drag area over the photo: dragging sideways turns the view round the car.
class GarageScene_UI_PhotoMode_TP : public Component, public PointerListener {
 public:
  Ref<GarageScene_UI_PhotoMode> Parent;

  KOLVAR_FIELDS(Parent)

 private:
  void OnBeginDrag(const Pointer& pointer) override { last_ = pointer.position; }
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override {}

  Vec2 last_{0};
};

/// The garage's photo mode: a camera of its own that the player slides, zooms and turns round the
/// car, a frame over the picture, a clean view without the interface, and a shared screenshot.
class GarageScene_UI_PhotoMode : public Component {
 public:
  enum class State { Settings = 0, Hide = 1 };

  Ref<GarageScene> MyParent;
  Ref<Canvas> AllCanvas;  ///< Off while the screen is captured.
  Ref<Node> Root;
  Ref<Node> CameraParent;
  Ref<Node> CanvasObj;
  Ref<Camera> MyCamera;
  Ref<Node> CameraTransform;        ///< Slid in its parent's space.
  Ref<Node> CameraParentTransform;  ///< Turns round the car.
  Ref<Slider> CameraLeftRightSlider;
  Ref<Slider> CameraUpDownSlider;
  Ref<Slider> CameraZoomSlider;
  float MinHorizontal = -2, MaxHorizontal = 2;  ///< Local units.
  float MinVertical = 0.5f, MaxVertical = 3;
  float MinZoom = 25, MaxZoom = 60;    ///< Field of view, degrees.
  Ref<Animator> MyAnimator;            ///< Bool "Hide".
  float RotateSpeed = 6;               ///< Degrees for each pixel dragged, a second.
  std::vector<Asset<Sprite>> Borders;  ///< An empty entry is no frame.
  Ref<Image> BorderImg;
  Ref<Text> BorderText;
  int CurrentBorder = 0;
  std::string ShareBody;

  void Active();
  void Deactive();
  State CurrentState() const { return state_; }
  void SetCurrentState(State state);

  void OnChangeCameraSliders() { RefreshCamera(); }
  void RefreshCamera();
  void RefreshBorder();
  void PrevuisBorder();
  void NextBorder();
  void OnHideClick() { SetCurrentState(State::Hide); }
  void OnClickBack();
  void OnShareClick();
  void Rotate(float x);

  KOLVAR_FIELDS(MyParent, AllCanvas, Root, CameraParent, CanvasObj, MyCamera, CameraTransform,
                CameraParentTransform, CameraLeftRightSlider, CameraUpDownSlider, CameraZoomSlider,
                MinHorizontal, MaxHorizontal, MinVertical, MaxVertical, MinZoom, MaxZoom,
                MyAnimator, RotateSpeed, Borders, BorderImg, BorderText, ShareBody)
  KOLVAR_OPERATIONS(OnChangeCameraSliders, PrevuisBorder, NextBorder, OnHideClick, OnClickBack,
                    OnShareClick)

 private:
  void OnFrame() override;

  State state_ = State::Settings;
};

}  // namespace kolvar
