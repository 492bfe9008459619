/*
 * Turns a sprite into quads for the draw list. DrawnSize settles the size, a pose carries the unit
 * square into the world, and a sprite out of view is dropped before anything is added. Stretching
 * gives one quad, tiling a grid of them.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace kolvar {
namespace {

constexpr float kMostTilesAlongASide = 256;

}  // namespace

KOLVAR_COMPONENT(SpriteRenderer, Drawable)

Vec2 SpriteRenderer::DrawnSize() const {
  if (!sprite || (size.x != 0 && size.y != 0)) return size;
  const Vec2 natural = sprite->WorldSize();
  if (size == Vec2(0)) return natural;
  // For a natural size of 2x1 and a size of (4, 0), tiling gives 4x1, while stretching keeps the
  // shape and gives 4x2.
  if (mode == Mode::Tile) return size.x != 0 ? Vec2(size.x, natural.y) : Vec2(natural.x, size.y);
  return natural * (size.x != 0 ? size.x / natural.x : size.y / natural.y);
}

void SpriteRenderer::Collect(DrawList& list) const {
  if (!sprite || color.a <= 0) return;
  const Vec2 drawn = DrawnSize();
  const Vec2 flip(flip_x ? -1 : 1, flip_y ? -1 : 1);
  const Mat4& placed = GetNode()->WorldMatrix();
  // Takes the unit square to the sprite's place in the world.
  const Mat4 pose = glm::translate(
      glm::scale(billboard ? list.view().Facing(placed) : placed, Vec3(drawn * flip, 1)),
      Vec3(-sprite->pivot, 0));
  const Vec3 middle(0.5f, 0.5f, 0);
  if (!list.view().Sees(middle, middle, pose)) return;

  DrawStyle style = Style(sprite->texture.Get());
  style.solid = color.a >= 1;
  list.Open(style, placed[3]);
  // A width of 5 over a sprite 2 wide makes 2.5 tiles: two whole columns and one cut to half its
  // texture. Beyond the cap the tiles grow, since the grid still fills the whole square.
  const Vec2 tiles = mode == Mode::Tile
                         ? glm::min(glm::abs(drawn) / sprite->WorldSize(), kMostTilesAlongASide)
                         : Vec2(1);
  const Rgba8 tint = Rgba8::From(color);
  const Vec3 normal = -placed[2];
  for (Vec2 tile(0); tile.y < tiles.y; ++tile.y) {
    for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
      const Vec2 end = glm::min(tiles - tile, 1.f);
      const auto corner = [&](Vec2 uv) {
        return Vertex{pose * Vec4((tile + uv) / tiles, 0, 1), uv, tint, normal};
      };
      list.AddQuad(corner({0, 0}), corner({0, end.y}), corner(end), corner({end.x, 0}));
    }
  }
}

}  // namespace kolvar
