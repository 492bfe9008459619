#pragma once

#include <mutex>
#include <vector>

#include "core/tables/cars_db.h"
#include "engine/scene/component.h"

namespace kolvar {

class MeshRenderer;
class Texture;

/// Paints a sticker into a small texture of its own where a ray meets an object, and shows that
/// texture in the object's sticker slot. Each new sticker clears the one before.
class UV_Painter : public Component {
 public:
  static constexpr Color c_color{0, 0, 0, 0};  ///< What a clean texture holds.

  int textureSize = 64;  ///< Pixels along each side.
  std::vector<Ref<MeshRenderer>> renderers;
  float Rotation = 0;  ///< Degrees about the up axis that the paint point is turned by.
  Vec3 Offset{0};      ///< Moves the start of the ray that finds the point.

  const Asset<Texture>& MyTexture() const { return myTexture; }
  bool IsPrepared() const { return m_isEnabled; }

  /// A clean texture, bound to the renderers.
  void Reset();
  void AddSticker(Node* object, const Asset<Texture>& sticker);
  /// Stamps the splash centred on a texture coordinate. The splash's own colours are used.
  void Paint(Vec2 texture_coord, const Texture& splash, Color color);
  void Delete(Node* object);
  /// Writes the painted texture beside the saves, as sticker_painter.png.
  bool Save() const;
  /// The alpha of every pixel, column by column.
  static std::vector<std::vector<float>> MakeSplashData(const Texture& texture);
  static int IntMax(int a, int b) { return a > b ? a : b; }
  static int IntMin(int a, int b) { return a < b ? a : b; }

  KOLVAR_FIELDS(textureSize, renderers, Rotation, Offset)
  KOLVAR_OPERATIONS(Reset, Save)

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Asset<Texture> myTexture;
  bool m_isEnabled = false;
  bool isDirty = false;
  std::mutex m_lockFlag;  ///< Held while pixels are written.
};

/// A workbench aid: Space paints the first sticker of the table onto `My`.
class CarStickerDecal : public Component {
 public:
  static inline Ref<CarStickerDecal> Instance;

  Ref<UV_Painter> MyPainter;
  Ref<Node> My;

  void SetSticker(const CarsDB::CarAccessoryData& sticker, Node* object);
  void DeleteSticker(Node* object);

  KOLVAR_FIELDS(MyPainter, My)

 private:
  void OnCreate() override { Instance = this; }
  void OnFrame() override;
};

}  // namespace kolvar
