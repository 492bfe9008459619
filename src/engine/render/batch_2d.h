#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/surface.h"
#include "engine/render/vertex.h"
#include "engine/render/view.h"

namespace kolvar {

class Device;
class Material;
class Texture;

/// Screen pixels, y up.
struct ScreenRect {
  Vec2 min{0};
  Vec2 max{0};
};

struct Vertex2D {
  Vec2 position;  ///< Screen pixels, y up.
  Vec2 uv;        ///< (0, 0) is the picture's lower left corner.
  Color color;
};

/// Draws flat pictures over the screen in the order given. Neighbours that share a texture, a
/// material and a clip rectangle cost one draw call. A null texture draws plain colour.
class Batch2D {
 public:
  /// `material` serves until `SetMaterial` says otherwise.
  Batch2D(Device& device, const Surface& surface, const Material& material);
  Batch2D(const Batch2D&) = delete;
  Batch2D& operator=(const Batch2D&) = delete;

  /// The corners go round the quad, either way.
  void AddQuad(const Texture* texture, const std::array<Vertex2D, 4>& corners);
  /// The whole picture, stretched over `rect`.
  void AddRect(const Texture* texture, const ScreenRect& rect, const Color& color);
  /// A convex polygon, or any fan around its first corner.
  void AddFan(const Texture* texture, std::span<const Vertex2D> corners);

  void SetClip(const std::optional<ScreenRect>& clip);
  /// A material with the "flat" shader, such as "flat_grey" or "flat_glow"; null for the usual one.
  void SetMaterial(const Material* material);

  /// Draws what has been added. Textures and materials must live until then.
  void Flush();

 private:
  Device& device_;
  Surface surface_;
  View view_;
  const Material& usual_material_;
  const Material* material_;
  const Texture* texture_ = nullptr;
  std::optional<PixelRect> clip_;
  bool solid_ = true;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace kolvar
