#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/sorting_layer.h"
#include "engine/render/vertex.h"

namespace kolvar {

class Device;
class Material;
class Mesh;
class Texture;
struct View;

/// How a piece of geometry is drawn and where it stands in line.
struct DrawStyle {
  const Material* material = nullptr;
  const Texture* texture = nullptr;  ///< Stands in for the material's main texture.
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  uint32_t age = 0;    ///< Settles ties: the older is drawn first.
  bool solid = false;  ///< No vertex is see-through, so an opaque picture needs no blending.
};

/// Everything that one camera sees, gathered, sorted and then drawn in few calls.
class DrawList {
 public:
  void Begin(const View& view);
  const View& view() const { return *view_; }

  void AddMesh(const DrawStyle& style, const Mesh& mesh, size_t part, const Mat4& world_from_model,
               const Color& tint);

  /// Starts loose geometry in world space, which is sorted as if it were all at `anchor`.
  void Open(const DrawStyle& style, const Vec3& anchor);
  /// Corners run clockwise.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// A band through pairs of vertices.
  void AddStrip(std::span<const Vertex> pairs);

  /// Draws onto the device's surface; `backdrop` runs between the solid and the see-through.
  void Draw(Device& device, const std::function<void()>& backdrop);

 private:
  struct Item {
    DrawStyle style;
    int queue;
    float depth;
    const Mesh* mesh = nullptr;  ///< Null for geometry in `vertices_`.
    uint32_t first_index = 0, index_count = 0;
    uint32_t placement = 0;  ///< A mesh's entry in `placements_`.
  };
  struct Placement {
    Mat4 world_from_model;
    Vec4 tint;
  };

  void Merge(const Mesh& mesh, size_t part, const Mat4& world_from_model, const Vec4& tint);
  void DrawItems(Device& device, std::span<const Item> items);
  void DrawRun(Device& device, std::span<const Item> run);

  const View* view_ = nullptr;
  std::vector<Item> items_;
  std::vector<Placement> placements_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<uint32_t> run_indices_;
};

}  // namespace kolvar
