/*
 * Lays text out as glyph quads at a fixed pixel size and adds them to a draw list, scaled to world
 * units. `Collect` keeps the layout between calls and redoes it only when the text, style or font
 * generation differs; pose and colours are applied afresh on each call.
 */
#include "engine/render/world_text.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/view.h"

namespace kolvar {
namespace {

/// Glyphs are drawn at this one size and scaled, however near the camera comes.
constexpr float kGlyphPixels = 48;

}  // namespace

KOLVAR_COMPONENT(WorldText, Drawable)

void WorldText::CheckContent() {
  for (const char32_t character : DecodeUtf8(text)) {
    if (!Font::Get().Has(character)) {
      throw DataError(Format("text: the fonts lack U+{:04X}", static_cast<int>(character)));
    }
  }
}

void WorldText::Collect(DrawList& list) const {
  Source source{text,
                {.size = kGlyphPixels, .outline = outline * kGlyphPixels, .align = align},
                Font::Get().generation()};
  if (source != built_from_) {
    quads_ = BuildText(text, source.style, Vec2(0), 1);
    built_from_ = std::move(source);
  }

  const Mat4& placed = GetNode()->WorldMatrix();
  // One layout pixel becomes size / 48 units, so at size 0.5 a 48-pixel glyph height spans 0.5.
  const Mat4 pose =
      glm::scale(billboard ? list.view().Facing(placed) : placed, Vec3(size / kGlyphPixels));
  const Texture* open = nullptr;
  for (const TextQuad& quad : quads_) {
    // Consecutive quads that share a texture go under one `Open`.
    if (quad.texture != open) list.Open(Style(open = quad.texture), placed[3]);
    // The fallback has its alpha set to 1 because the next line multiplies by `color.a`; otherwise
    // 0.5 would come out as 0.25. That product also fades outlines and coloured quads along with
    // the text.
    const Color paint = quad.is_outline ? outline_color : quad.color.value_or(color.WithAlpha(1));
    const Rgba8 tint = Rgba8::From(paint.WithAlpha(paint.a * color.a));
    const auto corner = [&](Vec2 share) {
      return Vertex{pose * Vec4(glm::mix(quad.min, quad.max, share), 0, 1),
                    glm::mix(quad.uv_min, quad.uv_max, share), tint};
    };
    list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  }
}

}  // namespace kolvar
