/*
 * Keeps a picture's pixels on the CPU side and makes the device's copy on first use. A texture
 * from a file starts as a path and a size; `Decode` reads the pixels when `picture` or `Upload`
 * needs them, and only `picture` keeps the result. Writers call `EditPixels` and then `Apply`,
 * which widens one range of stale rows for the next `Upload`. Whole pictures and row ranges alike
 * go through `Send`, which allocates storage if there is none, multiplies by alpha and clears the
 * range. `UploadAll` decodes on other threads but sends from the calling one.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <future>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/renderer.h"

namespace kolvar {
namespace {

constexpr size_t kFilesDecodedAtOnce = 8;

std::string FileOf(const std::string& name) { return "art/" + name + ".png"; }

// A failed read, or a size other than the one the texture was made with, gives a blank picture of
// the expected size, so an upload still fits the storage.
Picture OrBlank(std::optional<Picture> picture, glm::ivec2 size, const std::string& file) {
  if (picture && picture->size == size) return std::move(*picture);
  Log::Error("{} is damaged", file);
  return Picture(size);
}

}  // namespace

Texture::Texture(glm::ivec2 size, TextureSettings settings)
    : size_(glm::clamp(size, 1, Picture::kLargestSide)), settings_(settings) {
  static uint32_t last_serial = 0;
  serial_ = ++last_serial;
}

bool Texture::Exists(const std::string& name) { return Content::HasFile(FileOf(name)); }

const Json& Texture::Notes(const std::string& name) {
  static const Json kNothing;
  const std::string document = "art/" + name + ".sprite";
  return Content::Has(document) ? Content::Read(document) : kNothing;
}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
  const std::filesystem::path file = Content::Root() / FileOf(name);
  const auto size = Picture::SizeOf(file);
  if (!size) throw DataError(Format("{} is missing, damaged or too large", FileOf(name)));
  const bool repeat = Notes(name)["wrap"] == Json("repeat");
  auto texture = Create(size->x, size->y, {.repeat = repeat, .mipmaps = true});
  texture->file_ = file;
  Renderer::Get().Preload(texture);
  return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureSettings settings) {
  return std::shared_ptr<Texture>(new Texture({width, height}, settings));
}

std::shared_ptr<Texture> Texture::Create(Picture picture, TextureSettings settings) {
  auto texture = Create(picture.size.x, picture.size.y, settings);
  // The constructor clamps the size. When that changed it, the pixels no longer fit and are
  // dropped, so the texture stays blank at the clamped size.
  if (picture.size == texture->size_) texture->picture_ = std::move(picture);
  return texture;
}

Picture Texture::Decode() const {
  return file_.empty() ? Picture(size_) : OrBlank(Picture::Read(file_), size_, file_);
}

const Picture& Texture::picture() const {
  if (picture_.pixels.empty()) picture_ = Decode();
  return picture_;
}

std::span<Rgba8> Texture::EditPixels() {
  picture();
  return picture_.pixels;
}

void Texture::Apply(const PixelRect& changed) {
  // Only whole rows are tracked, so x and width play no part. With y = -2 and height = 5, rows 0
  // to 2 become stale.
  const int from = std::max(changed.y, 0), to = std::min(changed.y + changed.height, size_.y);
  if (from >= to) return;
  // An empty range has no meaningful start, so the new one replaces it. Otherwise the two merge
  // with the gap between them: 2 to 4 and 10 to 12 become 2 to 12.
  stale_from_ = stale_from_ < stale_to_ ? std::min(stale_from_, from) : from;
  stale_to_ = std::max(stale_to_, to);
}

uint32_t Texture::Upload(Device& device) const {
  if (!texture_) {
    // The first upload sends everything, which covers any stale rows too. Pixels decoded here are
    // not kept in `picture_`.
    Send(device, picture_.pixels.empty() ? Decode() : picture_, 0);
  } else if (stale_from_ < stale_to_) {
    // A copy, because `Send` multiplies by alpha in place and `picture_` must keep its
    // unmultiplied colours for later edits.
    Picture rows({size_.x, stale_to_ - stale_from_});
    std::copy_n(picture().pixels.begin() + ptrdiff_t{stale_from_} * size_.x, rows.pixels.size(),
                rows.pixels.begin());
    Send(device, std::move(rows), stale_from_);
  }
  return texture_.name();
}

void Texture::UploadAll(Device& device, std::span<const std::shared_ptr<Texture>> textures) {
  std::deque<std::pair<const Texture*, std::future<std::optional<Picture>>>> decoding;
  const auto send_oldest = [&] {
    auto& [texture, picture] = decoding.front();
    texture->Send(device, OrBlank(picture.get(), texture->size_, texture->file_), 0);
    decoding.pop_front();
  };
  for (const auto& texture : textures) {
    // Textures already on the device, without a file or with pixels in memory gain nothing from
    // decoding here; `Upload` handles them.
    if (texture->texture_ || texture->file_.empty() || !texture->picture_.pixels.empty()) continue;
    decoding.emplace_back(texture.get(),
                          std::async(std::launch::async, Picture::Read, texture->file_));
    // Waiting for the oldest at this point bounds how many decoded pictures are held at once.
    if (decoding.size() == kFilesDecodedAtOnce) send_oldest();
  }
  while (!decoding.empty()) send_oldest();
}

void Texture::Allocate(Device& device, uint32_t format) const {
  glActiveTexture(GL_TEXTURE0 + kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, texture_.Create(device, GlObject::Kind::Texture));
  // A full chain down to 1x1: a longest side of 256 has a bit width of 9, for 256, 128 and so on
  // to 1.
  const int levels = settings_.mipmaps
                         ? static_cast<int>(std::bit_width<unsigned>(std::max(size_.x, size_.y)))
                         : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size_.x, size_.y);
  // Blending two levels would double the cost of every textured pixel on a CPU.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  settings_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, settings_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Texture::Send(Device& device, Picture rows, int first_row) const {
  if (!texture_) Allocate(device, GL_RGBA8);
  // The multiplication stands first so that `&&` cannot skip it. A full upload decides `opaque_`
  // afresh, while a partial one can only keep or clear it, as the other rows are not looked at.
  opaque_ = MultiplyByAlpha(rows.pixels) && (opaque_ || rows.size == size_);
  glActiveTexture(GL_TEXTURE0 + kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, rows.size.x, rows.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, rows.pixels.data());
  if (settings_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  stale_from_ = stale_to_ = 0;
}

}  // namespace kolvar
