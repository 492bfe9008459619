#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/ui/widget.h"

namespace kolvar {

class Material;
class Sprite;

/// A picture or a plain colour over the node's box. A sprite with borders is drawn in nine slices.
class Image : public Graphic {
 public:
  enum class Mode {
    Stretch,
    Fit,    ///< Whole and undistorted, inside the box.
    Cover,  ///< Undistorted over the whole box, cut at its edges.
    Tile,   ///< A whole number of copies each way, near their natural size.
  };
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

  Asset<Sprite> sprite;
  Color color;
  /// Drawn over the sprite and never tinted, so that any colour can have the same outline and
  /// gloss. Its middle slice is left out.
  Asset<Sprite> frame;
  Mode mode = Mode::Stretch;
  float fill = 1;  ///< The share that is drawn. A sliced sprite keeps its rounded ends.
  FillFrom fill_from = FillFrom::Left;
  float fill_angle = 0;  ///< Where a round fill begins: degrees anticlockwise from the top.
  bool blocks = true;    ///< Whether it stops a finger while it can be seen.
  Asset<Material> material;

  Vec2 NaturalSize(Vec2 given) const override;
  bool SizesBareNode() const override { return static_cast<bool>(sprite); }
  bool BlocksFingers() const override { return blocks && color.a > 0; }
  void Paint(Painter& painter, const Box& box) override;

  KOLVAR_FIELDS(Optional(sprite), color, Optional(frame), mode, fill, fill_from, fill_angle, blocks,
                Optional(material))

 private:
  /// The part that a straight fill draws, as shares of the whole.
  Box FilledShare() const;
  void PaintSprite(Painter& painter, const Sprite* picture, Box box, Color tint, bool hollow) const;
  void PaintSector(Painter& painter, const Sprite* picture, const Box& box, Color tint) const;
};

/// Stretches a sprite over `box`, keeping the size of its borders for as long as they fit.
void PaintSliced(Painter& painter, const Sprite& sprite, Box box, Color tint, bool hollow);

}  // namespace kolvar
