/*
 * Keeps a panel of sliders and texts in step with a camera, in both directions. A moved slider
 * calls its handler, which writes the value to the camera or one of its two carrying nodes and
 * then calls Refresh; Refresh reads everything back and sets the widgets. The refreshing_ flag
 * breaks the circle, since setting a slider calls the handler again.
 */
#include "core/devtools/camera_helper.h"

#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(CameraHelper)

namespace {

std::string OneDecimal(float value) { return Format("{:.1f}", value); }

/// Sets the range first, so that the value is not clamped to the old one.
void Put(Slider& slider, float low, float high, float value) {
  slider.min = low;
  slider.max = high;
  slider.SetValue(value);
}

}  // namespace

void CameraHelper::OnStart() {
  _Camera->orthographic_size = 5;
  _Camera->field_of_view = 60;
  Refresh();
}

void CameraHelper::Refresh() {
  // Setting a slider calls its handler, which would refresh again.
  if (refreshing_) return;
  // Stays set until the last line. A return added in between would leave it set, and the sliders
  // would no longer change anything.
  refreshing_ = true;
  const bool ortho = CurrentType == ctype::Orthographic;
  TypeText->text = std::string(EnumName(CurrentType));
  if (ortho) {
    SizeText->text = OneDecimal(_Camera->orthographic_size);
    Put(*SizeSlider, 1, 15, _Camera->orthographic_size);
  } else {
    SizeText->text = OneDecimal(_Camera->field_of_view);
    // One slider serves both projections, so its range changes with the type. Coming from
    // orthographic, a field of view of 60 would be cut to 15 under the old range.
    Put(*SizeSlider, 1, 100, _Camera->field_of_view);
  }
  const Vec3 position = ParentOfCamera->LocalPosition();
  const Vec3 angles = ParentOfCameraR->LocalEuler();
  PosXText->text = OneDecimal(position.x);
  PosYText->text = OneDecimal(position.y);
  PosZText->text = OneDecimal(position.z);
  RotYText->text = OneDecimal(angles.y);
  RotXText->text = OneDecimal(angles.x);
  PosXSSlider->SetValue(position.x);
  PosYSSlider->SetValue(position.y);
  PosZSSlider->SetValue(position.z);
  RotYSlider->SetValue(angles.y);
  RotXSlider->SetValue(angles.x);
  // Read from the sliders and not from the angles, so the next move is measured from where the
  // handle really stands, even if the slider clamped the value.
  lastY = RotYSlider->Value();
  lastX = RotXSlider->Value();
  refreshing_ = false;
}

void CameraHelper::OnClickChangeType() {
  CurrentType = CurrentType == ctype::Perspective ? ctype::Orthographic : ctype::Perspective;
  _Camera->orthographic = CurrentType == ctype::Orthographic;
  Refresh();
}

void CameraHelper::ShowHide() { AllObj->SetActive(!AllObj->IsActive()); }

void CameraHelper::ChangeSize() {
  if (refreshing_) return;
  if (CurrentType == ctype::Orthographic) {
    _Camera->orthographic_size = SizeSlider->Value();
  } else {
    _Camera->field_of_view = SizeSlider->Value();
  }
  Refresh();
}

// Axis is 0, 1 or 2 for x, y and z. The position is read first so that the other two coordinates
// keep their values.
void CameraHelper::SetLocal(int axis, float value) {
  if (refreshing_) return;
  Vec3 position = ParentOfCamera->LocalPosition();
  position[axis] = value;
  ParentOfCamera->SetLocalPosition(position);
  Refresh();
}

void CameraHelper::ChangeX() { SetLocal(0, PosXSSlider->Value()); }
void CameraHelper::ChangeY() { SetLocal(1, PosYSSlider->Value()); }
void CameraHelper::ChangeZ() { SetLocal(2, PosZSSlider->Value()); }

void CameraHelper::ChangeRotY() {
  // Small moves are ignored but not forgotten, because lastY changes only when a turn is applied.
  // From 30, a move to 30.05 does nothing, and going on to 30.15 turns the node, being more than
  // 0.1 away from 30.
  if (refreshing_ || std::abs(RotYSlider->Value() - lastY) <= kRotationStep) return;
  lastY = RotYSlider->Value();
  Vec3 angles = ParentOfCameraR->LocalEuler();
  angles.y = lastY;
  ParentOfCameraR->SetLocalEuler(angles);
  Refresh();
}

void CameraHelper::ChangeRotX() {
  // Works as in ChangeRotY, with lastX as the reference, and replaces only the x angle.
  if (refreshing_ || std::abs(RotXSlider->Value() - lastX) <= kRotationStep) return;
  lastX = RotXSlider->Value();
  Vec3 angles = ParentOfCameraR->LocalEuler();
  angles.x = lastX;
  ParentOfCameraR->SetLocalEuler(angles);
  Refresh();
}

}  // namespace kolvar
