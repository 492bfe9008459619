#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/vertex.h"

namespace kolvar {

/// Pixels in memory, row 0 at the bottom.
struct Picture {
  static constexpr int kLargestSide = 8192;

  Picture() = default;
  explicit Picture(glm::ivec2 size, Rgba8 fill = {})
      : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  /// From the bytes of a PNG or JPEG file; nothing when they are damaged or too large.
  static std::optional<Picture> Decode(std::string_view bytes);
  static std::optional<Picture> Read(const std::filesystem::path& file);
  /// Reads the header alone.
  static std::optional<glm::ivec2> SizeOf(const std::filesystem::path& file);
  std::string EncodePng() const;
  [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

  Rgba8& at(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Rgba8 at(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  glm::ivec2 size{0};
  std::vector<Rgba8> pixels;
};

/// The graphics device keeps colours multiplied by their alpha, so that filtering leaves no fringe.
/// Returns whether every pixel is opaque.
bool MultiplyByAlpha(std::span<Rgba8> pixels);
void DivideByAlpha(std::span<Rgba8> pixels);

}  // namespace kolvar
