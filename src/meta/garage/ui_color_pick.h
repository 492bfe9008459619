#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/ui/control.h"

namespace kolvar {

class Image;
class Rect;
class Texture;

/// A free colour picker: a handle dragged over a palette picture within a circle round its centre,
/// reading the palette's colour under it. Nothing in the garage reads its colour yet.
class UI_ColorPick : public Component, public PointerListener {
 public:
  Color CurrentColor;
  Ref<Image> MyImage;       ///< Shows the colour picked.
  Asset<Texture> Sample;    ///< The palette's pixels.
  Ref<Rect> MyRect;         ///< Its origin is the centre of the circle.
  Ref<Rect> PalleteRect;    ///< Its size scales the handle's place to the palette.
  Ref<Rect> CircleRect;     ///< The handle, placed on its anchor at the centre.
  float MaxDistance = 100;  ///< Canvas units from the centre.
  float X = 0;
  float Y = 0;

  /// Reads the colour under the handle, on every second request.
  void checkPickerPos();

  KOLVAR_FIELDS(CurrentColor, Optional(MyImage), Sample, MyRect, PalleteRect, CircleRect,
                MaxDistance)

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  Vec2 Local(const Pointer& pointer) const;

  bool skipped_ = false;  ///< Sampling alternates with the requests.
};

}  // namespace kolvar
