/*
 * Keeps one picture size for each world, with both sides held to at least 1, so Aspect never
 * divides by zero.
 */
#include "engine/render/screen.h"

#include "engine/render/picture.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

WorldLocal<glm::ivec2> size([] { return Screen::kDesignSize; });

}  // namespace

void Screen::SetSize(int width, int height) {
  *size = glm::clamp(glm::ivec2(width, height), 1, Picture::kLargestSide);
}

int Screen::Width() { return size->x; }
int Screen::Height() { return size->y; }

}  // namespace kolvar
