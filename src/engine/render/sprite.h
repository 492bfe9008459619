#pragma once

#include "engine/content/asset.h"
#include "engine/render/texture.h"

namespace kolvar {

/// A picture with a size in the world, a pivot and a border: `art/NAME.png` and its notes.
class Sprite {
 public:
  /// Pixels at each edge that a nine-slice image does not stretch.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  static bool Exists(const std::string& name) { return Texture::Exists(name); }
  static std::shared_ptr<Sprite> Load(const std::string& name);
  static std::shared_ptr<Sprite> Create(Asset<Texture> texture, Vec2 pivot = Vec2(0.5f));

  Vec2 PixelSize() const { return texture->size(); }
  Vec2 WorldSize() const { return PixelSize() / pixels_per_unit; }

  Asset<Texture> texture;
  Vec2 pivot{0.5f};  ///< As shares of the size, from the lower left corner.
  Border border;
  float pixels_per_unit = 100;
};

}  // namespace kolvar
