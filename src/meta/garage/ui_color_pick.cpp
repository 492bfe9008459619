/*
 * Places the handle from the pointer and samples the palette at the matching pixel. A press
 * outside the circle is ignored, while a drag beyond it is held to the rim.
 */
#include "meta/garage/ui_color_pick.h"

#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace kolvar {

KOLVAR_COMPONENT(UI_ColorPick)

Vec2 UI_ColorPick::Local(const Pointer& pointer) const {
  return MyRect->ScreenToLocal(pointer.position);
}

void UI_ColorPick::OnPointerDown(const Pointer& pointer) {
  const Vec2 local = Local(pointer);
  if (glm::length(local) > MaxDistance) return;
  CircleRect->SetOffset(local);
  checkPickerPos();
}

void UI_ColorPick::OnDrag(const Pointer& pointer) {
  Vec2 local = Local(pointer);
  const float distance = glm::length(local);
  // Scaling keeps the direction: with MaxDistance 100, (120, 160) is 200 away and becomes (60,
  // 80).
  if (distance > MaxDistance) local *= MaxDistance / distance;
  CircleRect->SetOffset(local);
  checkPickerPos();
}

void UI_ColorPick::checkPickerPos() {
  skipped_ = !skipped_;
  // The flag starts false, so the first request samples and the second does not; the handle has
  // moved either way.
  if (!skipped_) return;
  const Vec2 handle = CircleRect->Offset();
  const Vec2 palette = PalleteRect->Size();
  X = palette.x != 0 ? handle.x / palette.x : 0;
  Y = palette.y != 0 ? 1 - std::abs(handle.y) / palette.y : 0;
  const Picture& pixels = Sample->picture();
  // An empty picture would make the last pixel index -1, so the old colour is kept.
  if (pixels.size.x <= 0 || pixels.size.y <= 0) return;
  // The far edge rounds to one past the last pixel, which reads the last.
  const int x = std::min(RoundToInt(std::clamp(X, 0.0f, 1.0f) * pixels.size.x), pixels.size.x - 1);
  const int y = std::min(RoundToInt(std::clamp(Y, 0.0f, 1.0f) * pixels.size.y), pixels.size.y - 1);
  CurrentColor = pixels.pixels[static_cast<size_t>(y) * pixels.size.x + x].ToColor();
  if (MyImage) MyImage->color = CurrentColor;
}

}  // namespace kolvar
