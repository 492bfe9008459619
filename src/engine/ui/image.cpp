/*
 * Paints sprites and plain colours over a box: stretched, fitted, tiled, in nine slices, or filled
 * in part. Image::Paint draws the sprite and then the frame through PaintSprite, which settles the
 * box and the part of the texture before it picks tiles, slices, a sector or a single quad. Shares
 * run from 0 to 1 from the lower left corner, for boxes and textures alike.
 */
#include "engine/ui/image.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/content/register.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_local.h"
#include "engine/ui/painter.h"

namespace kolvar {
namespace {

/// A sprite of this many pixels to the world unit has one pixel to the canvas unit.
constexpr float kPlainPixelsPerUnit = 100;
/// The area from which a middle slice is worth a draw call of its own.
constexpr float kLargeMiddle = 100 * 100;

// At 50 pixels to the world unit, each pixel covers 2 canvas units.
float UnitsPerPixel(const Sprite& sprite) { return kPlainPixelsPerUnit / sprite.pixels_per_unit; }

Vec2 SizeOf(const Sprite& sprite) { return sprite.PixelSize() * UnitsPerPixel(sprite); }

const Texture* TextureOf(const Sprite* sprite) { return sprite ? sprite->texture.Get() : nullptr; }

bool IsSliced(const Sprite& sprite) {
  const Sprite::Border& border = sprite.border;
  return border.left + border.top + border.right + border.bottom > 0;
}

constexpr Box kWhole{{0, 0}, {1, 1}};

Box Part(const Box& whole, const Box& share) { return {whole.At(share.min), whole.At(share.max)}; }

Box CentredShare(Vec2 share) { return {0.5f - share / 2.f, 0.5f + share / 2.f}; }

/// Where a ray from the middle of the unit square leaves it.
Vec2 Rim(float degrees) {
  // Degrees run anticlockwise from the top: 0 gives (0.5, 1), 45 the corner (0, 1) and 90 gives
  // (0, 0.5). Dividing by the longer component puts the point on the square's edge, not on a
  // circle.
  const Vec2 way(-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  return 0.5f + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y)));
}

/// The one colour of a sprite's middle slice, if it has only one.
std::optional<Color> FindPlainMiddle(const Sprite& sprite) {
  const Picture& picture = sprite.texture->picture();
  const Sprite::Border& border = sprite.border;
  const glm::ivec2 begin(border.left, border.bottom);
  const glm::ivec2 end(sprite.PixelSize() - Vec2(border.right, border.top));
  // Borders that meet or overlap leave no middle to look at.
  if (begin.x >= end.x || begin.y >= end.y) return std::nullopt;
  for (int y = begin.y; y < end.y; ++y) {
    for (int x = begin.x; x < end.x; ++x) {
      if (picture.at(x, y) != picture.at(begin.x, begin.y)) return std::nullopt;
    }
  }
  return picture.at(begin.x, begin.y).ToColor();
}

/// Without a graphics card, plain colour is much cheaper to fill a large panel with than a texture.
std::optional<Color> PlainMiddle(const Sprite& sprite) {
  static WorldLocal<std::unordered_map<uint32_t, std::optional<Color>>> by_texture;
  const auto [known, is_new] = by_texture->try_emplace(sprite.texture->serial());
  // A result of no plain colour is kept too, so the pixels of a texture are scanned once in a
  // world, not at each paint.
  if (is_new) known->second = FindPlainMiddle(sprite);
  return known->second;
}

void PaintTiles(Painter& painter, const Sprite& sprite, const Box& box, Color tint) {
  // A box 260 wide with tiles of 100 gets 3 copies, each about 87 wide. There is at least one
  // copy, which also keeps the division below from meeting zero.
  const Vec2 count = glm::max(glm::round(box.Size() / SizeOf(sprite)), 1.f);
  for (Vec2 at(0); at.y < count.y; ++at.y) {
    for (at.x = 0; at.x < count.x; ++at.x) {
      painter.Quad(TextureOf(&sprite), Part(box, {at / count, (at + 1.f) / count}), kWhole, tint);
    }
  }
}

}  // namespace

KOLVAR_COMPONENT(Image)

void PaintSliced(Painter& painter, const Sprite& sprite, Box box, Color tint, bool hollow) {
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  // Without borders there is no middle slice, so `hollow` makes no difference here.
  if (!IsSliced(sprite)) return painter.Quad(TextureOf(&sprite), box, kWhole, tint);

  // On whole pixels, so that outlines are sharp and equally thick all round.
  box = {box.min + painter.SnapOf(box.min), box.max + painter.SnapOf(box.max)};
  // Both ways alike, so that a capsule stays round however thin it gets.
  float scale = UnitsPerPixel(sprite);
  // Borders of 30 and 30 in a box 40 wide bring a scale of 1 down to 2/3, so each is drawn 20 wide
  // and the middle vanishes. The second axis can only lower the scale further.
  for (int axis = 0; axis < 2; ++axis) {
    const float borders = low[axis] + high[axis];
    if (borders * scale > box.Size()[axis]) scale = box.Size()[axis] / borders;
  }
  const Vec2 pixels = sprite.PixelSize();
  const std::array<Vec2, 4> at = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  // These lines pair up with those in `at`: a cell of the box shows the same cell of the texture,
  // with borders as shares of the sprite's size.
  const std::array<Vec2, 4> uv = {Vec2(0), low / pixels, 1.f - high / pixels, Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
    return Box{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
  };
  const Vec2 middle = cell(at, 1, 1).Size();
  // A middle of 200 by 60 covers 12000 and qualifies. If it is plain, it is filled without a
  // texture, and the loop below then leaves it out.
  if (!hollow && middle.x * middle.y > kLargeMiddle) {
    if (const std::optional<Color> plain = PlainMiddle(sprite)) {
      painter.Quad(nullptr, cell(at, 1, 1), kWhole, *plain * tint);
      hollow = true;
    }
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (hollow && x == 1 && y == 1) continue;
      painter.Quad(TextureOf(&sprite), cell(at, x, y), cell(uv, x, y), tint);
    }
  }
}

Vec2 Image::NaturalSize(Vec2 given) const {
  if (!sprite) return given;
  const Vec2 size = SizeOf(*sprite);
  // A given width decides before a given height: a sprite of 200 by 100 given a width of 50
  // becomes 50 by 25.
  if (given.x > 0) return size * (given.x / size.x);
  return given.y > 0 ? size * (given.y / size.y) : size;
}

void Image::Paint(Painter& painter, const Box& box) {
  // An empty box must stop here, since the sizes below are divided by one another.
  if (fill <= 0 || color.a <= 0 || box.IsEmpty()) return;
  painter.Use(material.Get());
  PaintSprite(painter, sprite.Get(), box, color, false);
  // The frame takes over only the alpha of the colour, so it fades along with the picture.
  if (frame) PaintSprite(painter, frame.Get(), box, kWhite.WithAlpha(color.a), true);
}

Box Image::FilledShare() const {
  const float share = Clamp01(fill);
  switch (fill_from) {
    case FillFrom::Left:
      return {{0, 0}, {share, 1}};
    case FillFrom::Right:
      return {{1 - share, 0}, {1, 1}};
    case FillFrom::Bottom:
      return {{0, 0}, {1, share}};
    case FillFrom::Top:
      return {{0, 1 - share}, {1, 1}};
    default:
      return kWhole;
  }
}

void Image::PaintSprite(Painter& painter, const Sprite* picture, Box box, Color tint,
                        bool hollow) const {
  Box uv = kWhole;
  if (picture && (mode == Mode::Fit || mode == Mode::Cover)) {
    // A square sprite of 100 in a box of 200 by 100 has a stretch of (2, 1). Fit narrows the box
    // to its middle half; Cover keeps the box and shows the middle half of the texture's height.
    const Vec2 stretch = box.Size() / SizeOf(*picture);
    if (mode == Mode::Fit) {
      box = Part(box, CentredShare(std::min(stretch.x, stretch.y) / stretch));
    } else {
      uv = CentredShare(stretch / std::max(stretch.x, stretch.y));
    }
  }
  const bool round = fill_from == FillFrom::Clockwise || fill_from == FillFrom::Anticlockwise;
  // A full round fill goes on below, where FilledShare gives the whole box.
  if (round && fill < 1) return PaintSector(painter, picture, box, tint);

  const Box share = FilledShare();
  const Box filled = Part(box, share);
  if (picture && mode == Mode::Tile) {
    PaintTiles(painter, *picture, filled, tint);
  } else if (picture && IsSliced(*picture)) {
    PaintSliced(painter, *picture, filled, tint, hollow);
  } else {
    // The texture is cut by the same share as the box, so a partial fill uncovers the picture
    // without squeezing it.
    painter.Quad(TextureOf(picture), filled, Part(uv, share), tint);
  }
}

void Image::PaintSector(Painter& painter, const Sprite* picture, const Box& box, Color tint) const {
  const float sweep = fill * 360;
  // The fan is built anticlockwise for both directions, so a clockwise fill starts at its far end.
  const float from = fill_from == FillFrom::Clockwise ? fill_angle - sweep : fill_angle;
  std::vector<Vec2> points = {{0.5f, 0.5f}, Rim(from)};
  // Corners lie at 45 degrees and every 90 from there; this is the first one past `from`. A
  // clockwise quarter from the top has `from` at -90 and its first corner at -45, which gives the
  // points (1, 0.5), (1, 1) and (0.5, 1) around the centre. Without the corner the fan would cut
  // straight across.
  const float first_corner = std::floor((from - 45) / 90) * 90 + 135;
  for (float corner = first_corner; corner < from + sweep; corner += 90) {
    points.push_back(Rim(corner));
  }
  points.push_back(Rim(from + sweep));
  painter.Fan(TextureOf(picture), box, kWhole, tint, points);
}

}  // namespace kolvar
