#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Camera;
class Slider;
class Text;

/// An overlay for tuning a camera by hand: its projection and size, and the position and angles of
/// the two nodes that carry it.
class CameraHelper : public Component {
 public:
  enum class ctype { Perspective, Orthographic };

  Ref<Camera> _Camera;
  Ref<Node> ParentOfCamera;   ///< Moved by the position sliders.
  Ref<Node> ParentOfCameraR;  ///< Turned by the rotation sliders.
  ctype CurrentType = ctype::Perspective;
  Ref<Text> TypeText, SizeText, PosXText, PosYText, PosZText, RotYText, RotXText;
  Ref<Slider> SizeSlider, PosXSSlider, PosYSSlider, PosZSSlider, RotYSlider, RotXSlider;
  Ref<Node> AllObj;  ///< The overlay's panel.
  Ref<Node> Hint;
  float lastY = 0, lastX = 0;  ///< The rotation sliders' values last applied.

  void OnClickChangeType();
  void ShowHide();
  void ChangeSize();
  void ChangeX();
  void ChangeY();
  void ChangeZ();
  void ChangeRotY();
  void ChangeRotX();
  void Refresh();

  KOLVAR_FIELDS(_Camera, ParentOfCamera, ParentOfCameraR, CurrentType, TypeText, SizeText, PosXText,
                PosYText, PosZText, RotYText, RotXText, SizeSlider, PosXSSlider, PosYSSlider,
                PosZSSlider, RotYSlider, RotXSlider, AllObj, Optional(Hint))
  KOLVAR_OPERATIONS(OnClickChangeType, ShowHide, ChangeSize, ChangeX, ChangeY, ChangeZ, ChangeRotY,
                    ChangeRotX, Refresh)

 private:
  /// A rotation slider must move further than this to turn anything.
  static constexpr float kRotationStep = 0.1f;

  void OnStart() override;
  void SetLocal(int axis, float value);
  bool refreshing_ = false;
};

}  // namespace kolvar
