#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace kolvar {

/// A flat picture in the node's xy plane, seen the right way round from -z.
class SpriteRenderer : public Drawable {
 public:
  enum class Mode { Stretch, Tile };

  Asset<Sprite> sprite;
  Color color;
  bool flip_x = false;
  bool flip_y = false;
  Vec2 size{0};  ///< Units. A side of 0 follows the picture: its shape, or its size when tiling.
  Mode mode = Mode::Stretch;
  bool billboard = false;  ///< Turns to face every camera.
  KOLVAR_FIELDS(Optional(sprite), color, flip_x, flip_y, size, mode, billboard)

  /// In the node's own units.
  Vec2 DrawnSize() const;

  void Collect(DrawList& list) const override;
};

}  // namespace kolvar
