/*
 * Reads and writes picture files through stb_image, and converts pixels to and from colours
 * multiplied by alpha. Rows are flipped on the way in and out, since files begin at the top and a
 * `Picture` at the bottom. Failures come back as an empty result or false rather than as
 * exceptions of its own.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace kolvar {
namespace {

// Serves both as stb's channel count and as the bytes of a pixel, so `Rgba8` must stay one byte to
// a channel.
constexpr int kChannels = sizeof(Rgba8);

bool Fits(glm::ivec2 size) { return std::max(size.x, size.y) <= Picture::kLargestSide; }

/// Files run from the top down.
Picture Flipped(glm::ivec2 size, const void* rows) {
  Picture picture(size);
  const size_t row_bytes = static_cast<size_t>(size.x) * kChannels;
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&picture.at(0, size.y - 1 - y), static_cast<const char*>(rows) + y * row_bytes,
                row_bytes);
  }
  return picture;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  glm::ivec2 size;
  // The header is checked first, so a picture that is too large is refused before memory is taken
  // for its pixels.
  if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) || !Fits(size)) return {};
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels), stbi_image_free);
  if (!rows) return {};
  return Flipped(size, rows.get());
}

std::optional<Picture> Picture::Read(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // A file that cannot be opened gives no bytes, and `Decode` answers that with nothing.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return Decode(bytes.view());
}

std::optional<glm::ivec2> Picture::SizeOf(const std::filesystem::path& file) {
  glm::ivec2 size;
  if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr) || !Fits(size)) return {};
  return size;
}

std::string Picture::EncodePng() const {
  std::string bytes;
  const auto append = [](void* out, void* data, int length) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), length);
  };
  if (pixels.empty()) return bytes;
  stbi_write_png_to_func(append, &bytes, size.x, size.y, kChannels,
                         Flipped(size, pixels.data()).pixels.data(), 0);
  return bytes;
}

bool Picture::WritePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  // Flushed before `good` is asked, or an error in writing the last bytes would go unnoticed.
  out << EncodePng() << std::flush;
  return out.good();
}

bool MultiplyByAlpha(std::span<Rgba8> pixels) {
  bool opaque = true;
  for (Rgba8& pixel : pixels) {
    if (pixel.a == 255) continue;
    opaque = false;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = (*channel * pixel.a + 127) / 255;
    }
  }
  return opaque;
}

void DivideByAlpha(std::span<Rgba8> pixels) {
  for (Rgba8& pixel : pixels) {
    // At alpha 0 the colour is lost and there is nothing to divide by.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Rounding may cost a step: 100 at alpha 128 comes back as 199, not 200. The limit catches
    // channels greater than their alpha, such as 200 at 100, which would give 510.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
    }
  }
}

}  // namespace kolvar
