/*
 * Turns slider values, sideways drags and a border index into the pose of a separate camera, its
 * field of view and a frame over the picture. Active reapplies the sliders, the border and the
 * last state on each opening, since Deactive only hides nodes. Drags reach Rotate through the
 * touch component and count in the Settings state alone.
 */
#include "meta/garage/garage_ui_photo_mode.h"

#include "core/device/mobile_share.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/garage/garage_scene.h"

namespace kolvar {

KOLVAR_COMPONENT(GarageScene_UI_PhotoMode_TP)
KOLVAR_COMPONENT(GarageScene_UI_PhotoMode)

namespace {

float Between(float min, float max, float share) {
  // A share outside 0 to 1 is pinned to the nearer end. With the default zoom limits 25 and 60, a
  // slider at 0.5 gives 25 + 35 * 0.5 = 42.5 degrees.
  return min + (max - min) * std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

void GarageScene_UI_PhotoMode_TP::OnDrag(const Pointer& pointer) {
  // Only the movement since the previous event is passed on; OnBeginDrag seeds last_, so a new
  // drag does not start with a jump.
  if (Parent) Parent->Rotate(pointer.position.x - last_.x);
  last_ = pointer.position;
}

void GarageScene_UI_PhotoMode::Active() {
  Root->SetActive(true);
  CameraParent->SetActive(true);
  CanvasObj->SetActive(true);
  RefreshCamera();
  RefreshBorder();
  SetCurrentState(state_);
}

void GarageScene_UI_PhotoMode::Deactive() {
  CameraParent->SetActive(false);
  Root->SetActive(false);
  CanvasObj->SetActive(false);
}

void GarageScene_UI_PhotoMode::SetCurrentState(State state) {
  state_ = state;
  MyAnimator->SetBool("Hide", state == State::Hide);
}

void GarageScene_UI_PhotoMode::RefreshCamera() {
  Vec3 at = CameraTransform->LocalPosition();
  at.x = Between(MinHorizontal, MaxHorizontal, CameraLeftRightSlider->Value());
  at.y = Between(MinVertical, MaxVertical, CameraUpDownSlider->Value());
  CameraTransform->SetLocalPosition(at);
  MyCamera->field_of_view = Between(MinZoom, MaxZoom, CameraZoomSlider->Value());
}

void GarageScene_UI_PhotoMode::RefreshBorder() {
  // An index outside the list and an empty entry both hide the image, which then keeps its old
  // sprite unseen.
  const bool has = HasIndex(Borders, CurrentBorder) && Borders[CurrentBorder];
  BorderImg->GetNode()->SetActive(has);
  if (has) BorderImg->sprite = Borders[CurrentBorder];
  BorderText->text = std::to_string(CurrentBorder + 1) + "/" + std::to_string(Borders.size());
}

void GarageScene_UI_PhotoMode::PrevuisBorder() {
  if (CurrentBorder > 0) --CurrentBorder;
  RefreshBorder();
}

void GarageScene_UI_PhotoMode::NextBorder() {
  // The signed size matters: an empty list gives -1 here, so the index stays at 0.
  if (CurrentBorder < std::ssize(Borders) - 1) ++CurrentBorder;
  RefreshBorder();
}

void GarageScene_UI_PhotoMode::OnClickBack() {
  if (MyParent) MyParent->SetCurrentState(GarageScene::State::Cars);
}

void GarageScene_UI_PhotoMode::OnShareClick() {
  AllCanvas->SetEnabled(false);
  MobileShare* share = MobileShare::Instance.Get();
  if (!share) {
    AllCanvas->SetEnabled(true);
    return;
  }
  // The canvas stays off until this callback comes, and comes back on whatever the result.
  share->ShareScreenShot("", ShareBody, [this](bool) { AllCanvas->SetEnabled(true); });
}

void GarageScene_UI_PhotoMode::Rotate(float x) {
  if (state_ != State::Settings) return;
  CameraParentTransform->SetLocalRotation(CameraParentTransform->LocalRotation() *
                                          AroundAxis(kUp, RotateSpeed * x * Time::Delta()));
}

void GarageScene_UI_PhotoMode::OnFrame() {
  if (state_ == State::Hide && Input::Get().PointerPressed()) SetCurrentState(State::Settings);
}

}  // namespace kolvar
