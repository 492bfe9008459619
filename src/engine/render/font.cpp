/*
 * Turns characters into pen advances and textured glyphs through FreeType. Draw looks for a
 * character, size and outline in the atlas; on a miss Faces renders a bitmap and Atlas packs it
 * into a page. Advances are kept apart from the atlas, since they hold for every size and outlast
 * its pages. Tidy, run at the Settle stage, drops the pages and raises the generation, which tells
 * holders of glyphs to ask for them again.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

constexpr const char* kPersianFile = "fonts/NotoSansArabic-Bold.ttf";
constexpr const char* kLatinFile = "fonts/NotoSans-Bold.ttf";

constexpr int kPageSide = 1024;
constexpr size_t kPagesKept = 4;
/// Clear pixels around a glyph, so that filtering never picks up its neighbour.
constexpr int kMargin = 1;
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

// The function that frees the object is part of the type, so the pointer needs no room for a
// deleter and cannot be paired with the wrong one.
template <class T, auto kFree>
using Owned =
    std::unique_ptr<std::remove_pointer_t<T>, std::integral_constant<decltype(kFree), kFree>>;

// FreeType returns zero for success. The text completes the phrase "cannot ...".
void Check(FT_Error error, std::string_view what) {
  if (error) throw std::runtime_error(Format("cannot {} (FreeType error {})", what, error));
}

/// Controls, joiners and direction marks.
bool IsInvisible(char32_t character) {
  // The space, U+0020, is not among these: it goes through the face like other characters and so
  // keeps its advance.
  return character < U' ' || (character >= 0x200B && character <= 0x200F) ||
         (character >= 0x202A && character <= 0x202E) || character == 0xFEFF;
}

}  // namespace

struct Font::Faces {
  struct Face {
    std::string file;  ///< FreeType reads from it for as long as the face lives.
    Owned<FT_Face, FT_Done_Face> face;
  };

  Faces() {
    FT_Library made = nullptr;
    Check(FT_Init_FreeType(&made), "start the font library");
    library.reset(made);
    Open(persian, kPersianFile);
    Open(latin, kLatinFile);
  }

  void Open(Face& face, const char* path) {
    face.file = Content::ReadFile(path);
    FT_Face opened = nullptr;
    Check(FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(face.file.data()),
                             static_cast<FT_Long>(face.file.size()), 0, &opened),
          Format("read {}", path));
    face.face.reset(opened);
  }

  /// The face and the glyph in it; glyph 0 is the box for a missing character.
  std::pair<FT_Face, FT_UInt> Find(char32_t character) const {
    FT_Face first = latin.face.get();
    FT_Face second = persian.face.get();
    // Right-to-left characters try the Persian face first, all others the Latin one. The index is
    // 0 only when both faces lack the character, which is what Has tests.
    if (IsRightToLeft(character)) std::swap(first, second);
    if (const FT_UInt index = FT_Get_Char_Index(first, character)) return {first, index};
    return {second, FT_Get_Char_Index(second, character)};
  }

  Owned<FT_Glyph, FT_Done_Glyph> Render(char32_t character, int size, FT_Fixed outline) const {
    const auto [face, index] = Find(character);
    Check(FT_Set_Pixel_Sizes(face, 0, size), "size the font");
    // Stroking needs outlines, so bitmaps embedded in the font are refused.
    Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
    FT_Glyph glyph = nullptr;
    // The copy is independent of the face's glyph slot, which the next load overwrites.
    Check(FT_Get_Glyph(face->glyph, &glyph), "copy a glyph");
    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(library.get(), &stroker) == 0) {
      FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // Takes the outer border alone, which fills to the whole glyph grown by the radius, and
      // frees the glyph it replaces.
      FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
      FT_Stroker_Done(stroker);
    }
    // On success the bitmap replaces the outline, on failure the outline stays. Ownership is taken
    // of whichever it is before the check can throw.
    const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    Owned<FT_Glyph, FT_Done_Glyph> owned(glyph);
    Check(error, "draw a glyph");
    return owned;
  }

  // Declared before the faces so that it is destroyed after them: closing the library also frees
  // its faces, and freeing them again would touch dead memory.
  Owned<FT_Library, FT_Done_FreeType> library;
  Face persian;
  Face latin;
  std::unordered_map<char32_t, float> advances;
};

/// Packs glyphs along shelves, and begins a new page when one is full.
struct Font::Atlas {
  Glyph Add(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& bitmap = drawn.bitmap;
    const glm::ivec2 ink(bitmap.width, bitmap.rows);
    // A blank such as the space takes no room in a page and returns a glyph without a texture.
    if (ink.x == 0 || ink.y == 0) return {};
    const glm::ivec2 size = ink + 2 * kMargin;
    // Must run before the last page is looked up, because it may add one.
    const glm::ivec2 corner = Reserve(size);

    Texture& page = *pages.back();
    const std::span<Rgba8> pixels = page.EditPixels();
    for (int y = 0; y < ink.y; ++y) {
      // Bitmap rows run from the top down and page rows from the bottom up, so in a glyph of 10
      // rows, row 0 of the page reads row 9.
      const unsigned char* row = bitmap.buffer + ptrdiff_t{ink.y - 1 - y} * bitmap.pitch;
      // With the corner at (5, 2) and a margin of 1, the first row starts at 3 * 1024 + 6 = 3078.
      const int first = (corner.y + kMargin + y) * kPageSide + corner.x + kMargin;
      for (int x = 0; x < ink.x; ++x) pixels[first + x] = {255, 255, 255, row[x]};
    }
    page.Apply({corner.x, corner.y, size.x, size.y});
    // The top is measured upwards from the baseline: a top of 12 with 10 rows and a margin of 1
    // puts the lower edge at 1.
    return {&page, Vec2(drawn.left - kMargin, drawn.top - ink.y - kMargin), Vec2(size),
            Vec2(corner) / float(kPageSide), Vec2(corner + size) / float(kPageSide)};
  }

  glm::ivec2 Reserve(glm::ivec2 size) {
    if (size.x > kPageSide || size.y > kPageSide) throw std::length_error("a glyph is too large");
    // A full shelf sends the pen back to the left edge, on top of the tallest glyph so far. The
    // height is tested afterwards, since the new shelf may not fit on the page.
    if (pen.x + size.x > kPageSide) pen = {0, shelf_top};
    if (pages.empty() || pen.y + size.y > kPageSide) {
      pages.push_back(Texture::Create(kPageSide, kPageSide));
      pen = {0, 0};
      shelf_top = 0;
    }
    shelf_top = std::max(shelf_top, pen.y + size.y);
    // Returns the old pen and moves it right: after a first glyph of 20 by 30 the pen is at (20,
    // 0) and the next shelf starts at 30.
    return std::exchange(pen, {pen.x + size.x, pen.y});
  }

  std::vector<std::shared_ptr<Texture>> pages;
  std::map<std::tuple<char32_t, int, FT_Fixed>, Glyph> glyphs;
  glm::ivec2 pen{0};
  int shelf_top = 0;
};

Font& Font::Get() { return Service<Font>(); }

Font::Font() : faces_(std::make_unique<Faces>()), atlas_(std::make_unique<Atlas>()) {
  World::On(Stage::Settle).Add(this, &Font::Tidy);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
  return IsInvisible(character) || faces_->Find(character).second != 0;
}

float Font::Advance(char32_t character) {
  // The entry starts at 0, which is also the final answer for invisible characters.
  const auto [known, is_new] = faces_->advances.try_emplace(character, 0.f);
  if (is_new && !IsInvisible(character)) {
    const auto [face, index] = faces_->Find(character);
    FT_Fixed advance = 0;
    Check(FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance), "measure a glyph");
    // Unscaled advances come in font units: 600 of 1000 per em gives 0.6, or 12 pixels at size 20.
    known->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return known->second;
}

Glyph Font::Draw(char32_t character, int size, float outline) {
  if (IsInvisible(character)) return {};
  // In half pixels, so that texts of nearly the same outline share their glyphs.
  const auto radius = static_cast<FT_Fixed>(std::round(outline * 2) * kSubpixels / 2);
  // Outlines of 1.3 and 1.4 pixels both become a radius of 96, which is 1.5 pixels in 64ths, and
  // find the same entry.
  const auto [known, is_new] = atlas_->glyphs.try_emplace({character, size, radius});
  if (is_new) {
    const auto drawn = faces_->Render(character, size, radius);
    // The cast holds because Render has turned the glyph into a bitmap. Its pixels are copied into
    // the page before it is freed.
    known->second = atlas_->Add(*reinterpret_cast<FT_BitmapGlyph>(drawn.get()));
  }
  return known->second;
}

void Font::Tidy() {
  if (atlas_->pages.size() <= kPagesKept) return;
  *atlas_ = {};
  // The map of glyphs went with the pages that its entries pointed into, so the next Draw renders
  // anew.
  ++generation_;
}

}  // namespace kolvar
