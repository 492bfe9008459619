/*
 * Stamps a sticker into a small texture that the object's renderers share. `AddSticker` gathers
 * the renderers, clears and binds the texture through `Reset`, then casts a ray to find the
 * texture coordinate for `Paint`. `Paint` only edits pixels and marks them dirty; the next physics
 * step applies them, so several stamps in between cost one update. `CarStickerDecal` passes
 * entries of the sticker table to the painter.
 */
#include "car/effects/sticker_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace kolvar {

KOLVAR_COMPONENT(UV_Painter)
KOLVAR_COMPONENT(CarStickerDecal)

namespace {

const std::string kSticker = "_Sticker";
/// The ray that finds where to paint starts this far on the object's -x side and reaches this far.
constexpr float kRayBack = 36;
constexpr float kRayReach = 100;

// Clamped before the cast, since a byte would wrap: 1.2 would become 306 and end up as 50.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

void UV_Painter::OnStart() {
  if (!renderers.empty()) Reset();
}

void UV_Painter::Reset() {
  // Made once and kept by later resets. `Paint` counts its rows by `textureSize`, so that field
  // must stay as it is from here on.
  if (!myTexture) myTexture = Texture::Create(textureSize, textureSize);
  std::ranges::fill(myTexture->EditPixels(), Rgba8::From(c_color));
  myTexture->Apply();
  for (const auto& renderer : renderers) {
    if (renderer) renderer->OwnMaterial()->textures[kSticker] = myTexture;
  }
  m_isEnabled = true;
}

void UV_Painter::AddSticker(Node* object, const Asset<Texture>& sticker) {
  if (!object) return;
  // A collider of its own, only for this ray; one the object already has is left to it.
  auto* collider = object->Get<MeshCollider>();
  const bool borrowed = !collider;
  if (borrowed) collider = object->Add<MeshCollider>();
  renderers.clear();
  for (MeshRenderer* renderer : object->GetAllBelow<MeshRenderer>()) renderers.push_back(renderer);
  // Comes before the ray, because `Paint` does nothing until a reset has made the texture. A miss
  // or an empty sticker thus leaves the object with a clear texture.
  Reset();
  // Works along the world's x axis, however the object is turned. For an object at x = 10 without
  // an offset, the ray runs from -26 to 74.
  const Vec3 from = object->Position() + Offset + Vec3(-kRayBack, 0, 0);
  const std::optional<RayHit> hit = Physics::CastRay(from, {1, 0, 0}, kRayReach);
  if (hit && hit->collider && sticker) Paint(hit->uv2, *sticker, kWhite);
  if (borrowed) collider->DestroyComponent();
}

void UV_Painter::Paint(Vec2 texture_coord, const Texture& splash, Color /*color*/) {
  // Turned about the up axis, which moves only u.
  const float turn = glm::radians(Rotation);
  // At 60 degrees a u of 0.8 becomes 0.4, while v is kept.
  const Vec2 point{texture_coord.x * std::cos(turn), texture_coord.y};
  if (!m_isEnabled) return;
  const std::lock_guard lock(m_lockFlag);

  const Picture& source = splash.picture();
  const int width = source.size.x;
  const int height = source.size.y;
  const int size = textureSize;
  const int half_width = width / 2, half_height = height / 2;  // whole pixels
  const int x0 = RoundToInt(point.x * static_cast<float>(size) - static_cast<float>(half_width));
  const int y0 = RoundToInt(point.y * static_cast<float>(size) - static_cast<float>(half_height));
  // Counts just the rows that fall on the texture. With 64 pixels and a splash 20 high, y0 = -5
  // gives 20 - 5 = 15 rows, read from splash row 5 on, and y0 = 54 gives 10. A splash wholly
  // outside gives 0 or less, and the loop doesn't run.
  const int rows = IntMin(size - y0, height) + IntMin(y0, 0);
  const int columns = IntMin(size - x0, width) + IntMin(x0, 0);
  std::span<Rgba8> target = myTexture->EditPixels();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const Rgba8 from = source.at(j + IntMax(-x0, 0), i + IntMax(-y0, 0));
      const size_t index = static_cast<size_t>(IntMax(x0, 0) + j) +
                           static_cast<size_t>(IntMax(y0, 0) + i) * static_cast<size_t>(size);
      if (index >= target.size()) continue;
      const Color s = from.ToColor();
      if (s.a == 1) {
        target[index] = from;
        continue;
      }
      const Color t = target[index].ToColor();
      const float alpha = std::clamp(s.a, 0.0f, 1.0f);
      // Alpha is mixed like the colours: 0.5 over a clear pixel gives 0.25.
      const auto blend = [&](float was, float add) { return ToByte(was + alpha * (add - was)); };
      target[index] = {blend(t.r, s.r), blend(t.g, s.g), blend(t.b, s.b), blend(t.a, s.a)};
    }
  }
  isDirty = true;
}

void UV_Painter::OnPhysicsStep() {
  if (!myTexture || !isDirty) return;
  myTexture->Apply();
  isDirty = false;
}

void UV_Painter::Delete(Node* object) {
  if (!object) return;
  renderers.clear();
  for (MeshRenderer* renderer : object->GetAllBelow<MeshRenderer>()) renderers.push_back(renderer);
  if (!renderers.empty() && renderers.front())
    renderers.front()->OwnMaterial()->textures.erase(kSticker);
}

bool UV_Painter::Save() const {
  // Gives false when no texture has been made yet.
  return myTexture &&
         myTexture->picture().WritePng(Application::DataFolder() / "sticker_painter.png");
}

std::vector<std::vector<float>> UV_Painter::MakeSplashData(const Texture& texture) {
  const Picture& picture = texture.picture();
  std::vector<std::vector<float>> alpha(picture.size.x, std::vector<float>(picture.size.y));
  for (int x = 0; x < picture.size.x; ++x) {
    for (int y = 0; y < picture.size.y; ++y) alpha[x][y] = picture.at(x, y).ToColor().a;
  }
  return alpha;
}

void CarStickerDecal::SetSticker(const CarsDB::CarAccessoryData& sticker, Node* object) {
  // Takes the picture of the first colour. An entry without colours changes nothing, so an earlier
  // sticker stays on.
  if (MyPainter && !sticker.Colors.empty())
    MyPainter->AddSticker(object, sticker.Colors.front().Texture);
}

void CarStickerDecal::DeleteSticker(Node* object) {
  if (MyPainter) MyPainter->Delete(object);
}

void CarStickerDecal::OnFrame() {
  const auto& stickers = CarsDB::Instance->Stickers;
  if (Input::Get().KeyPressed(Key::Space) && !stickers.empty()) SetSticker(stickers.front(), My);
}

}  // namespace kolvar
