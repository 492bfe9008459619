/*
 * Measures and draws writing, and keeps both results until what they were made from changes. Each
 * has its own Recipe, since the box offered for measuring can differ from the one painted. The
 * quads also depend on the canvas scale and the font's generation. The colours are applied while
 * painting, so changing them needs no new layout.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace kolvar {
namespace {

constexpr float kCaretWidth = 3;

}  // namespace

KOLVAR_COMPONENT(Text)

bool Text::Recipe::Update(const Text& from, Vec2 new_box) {
  // The caller must rebuild on true, because the recipe has been overwritten by then and will not
  // report the same change twice.
  if (box == new_box && style == from.Style() && text == from.text) return false;
  *this = {from.text, from.Style(), new_box};
  return true;
}

Vec2 Text::NaturalSize(Vec2 given) const {
  if (measured_.Update(*this, given)) extent_ = BreakText(text, Style(), given).extent;
  return extent_;
}

void Text::Paint(Painter& painter, const Box& box) {
  const int generation = Font::Get().generation();
  // Update stands first so that it runs at every paint. Behind another condition it could be
  // skipped, leaving the recipe out of date.
  if (built_.Update(*this, box.Size()) || built_scale_ != Canvas::Scale() ||
      built_generation_ != generation) {
    built_scale_ = Canvas::Scale();
    built_generation_ = generation;
    quads_ = BuildText(text, Style(), box.Size(), built_scale_);
  }

  painter.Use(nullptr);
  // One snap for the whole text, so the spacing between glyphs stays as it was laid out.
  const Vec2 corner = box.min + painter.SnapOf(box.min);
  for (const TextQuad& quad : quads_) {
    Color ink = color;
    if (quad.is_outline || quad.color) {
      ink = quad.is_outline ? outline_color : *quad.color;
      // Outlines and tagged colours keep their own tint but fade along with the text.
      ink.a *= color.a;
    }
    painter.Quad(quad.texture, {corner + quad.min, corner + quad.max}, {quad.uv_min, quad.uv_max},
                 ink);
  }
  if (caret_) PaintCaret(painter, box);
}

void Text::PaintCaret(Painter& painter, const Box& box) const {
  const Vec2 place = AlignFraction(align);
  float x = box.At(place).x;
  // Without quads the caret stays at the point the alignment gives. One right-to-left character
  // anywhere puts it left of the first quad, otherwise it goes right of the last.
  if (!quads_.empty()) {
    const bool persian = std::ranges::any_of(DecodeUtf8(text), IsRightToLeft);
    x = box.min.x +
        (persian ? quads_.front().min.x - kCaretWidth : quads_.back().max.x + kCaretWidth);
  }
  // In a box 100 high, centred writing of size 28 gets its caret 36 above the box's bottom.
  const float bottom = box.min.y + (box.Size().y - size) * place.y;
  painter.Quad(nullptr, {{x - kCaretWidth / 2, bottom}, {x + kCaretWidth / 2, bottom + size}}, {},
               color);
}

void Text::CheckContent() {
  for (const char32_t character : DecodeUtf8(text)) {
    if (Font::Get().Has(character)) continue;
    throw DataError(Format("text: the fonts lack \"{}\"", EncodeUtf8({&character, 1})));
  }
}

}  // namespace kolvar
