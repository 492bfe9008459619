#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

namespace kolvar {

/// A text in the node's xy plane, aligned about its origin and read from -z.
class WorldText : public Drawable {
 public:
  std::string text;
  float size = 0.5f;  ///< Units.
  Color color;
  float outline = 0;  ///< As a share of `size`.
  Color outline_color = kBlack;
  Align align = Align::Center;
  bool billboard = false;  ///< Turns to face every camera.
  KOLVAR_FIELDS(text, size, color, outline, outline_color, align, billboard)

  void CheckContent() override;
  void Collect(DrawList& list) const override;

 private:
  /// What the quads were built from.
  struct Source {
    std::string text;
    TextStyle style;
    int font_generation = -1;
    bool operator==(const Source&) const = default;
  };

  mutable Source built_from_;
  mutable std::vector<TextQuad> quads_;
};

}  // namespace kolvar
