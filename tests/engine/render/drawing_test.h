#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/world_test.h"

namespace kolvar {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

inline void PrintTo(const Rgba8& pixel, std::ostream* out) {
  *out << Format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

MATCHER_P(Shows, color, "is about " + testing::PrintToString(Rgba8::From(color))) {
  const Color off = arg.ToColor() - color;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

/// A small black screen that shows x and y from -5 to 5, ten pixels to a unit.
class DrawingTest : public WorldTest {
 protected:
  DrawingTest() {
    Screen::SetSize(100, 100);
    camera_ = Build(
                  "{'name': 'Eye', 'position': [0, 0, -10], "
                  "'Camera': {'orthographic': true, 'clear': 'Color'}}")
                  ->Get<Camera>();
  }

  /// Draws a frame and gives the pixel that shows a point of the world.
  Rgba8 At(float x, float y) {
    return Renderer::Get().Capture().at(FloorToInt(50 + 10 * x), FloorToInt(50 + 10 * y));
  }

  /// Red in its lower left quarter, green in its upper left, and clear on the right.
  static std::shared_ptr<Texture> Flag() {
    Picture picture({100, 100});
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 50; ++x) picture.at(x, y) = Rgba8::From(y < 50 ? kRed : kGreen);
    }
    return Texture::Create(picture);
  }

  Camera* camera_;
};

}  // namespace kolvar
