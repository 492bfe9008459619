#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/material.h"
#include "engine/render/vertex.h"

namespace kolvar {

/// Triangles, kept in memory for colliders and emitters as well as on the graphics device.
/// Named "MODEL#piece", "MODEL" for all its pieces as one, or "builtin/" and quad, plane or cube.
class Mesh {
 public:
  /// The triangles that wear one material.
  struct Part {
    uint32_t first_vertex = 0, vertex_count = 0;
    uint32_t first_index = 0, index_count = 0;
    Asset<Material> material;
  };

  static bool Exists(const std::string& name);
  static std::shared_ptr<Mesh> Load(const std::string& name);
  static std::shared_ptr<Mesh> Create(std::span<const Vertex> vertices,
                                      std::span<const uint32_t> indices);

  /// `indices` are three to a triangle and count from the first of these vertices. Throws
  /// `DataError` when one is out of range. With no material the part is plainly lit.
  void AddPart(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
               Asset<Material> material = nullptr);

  /// Adds a part, moved by `pose`, to the ends of two lists.
  void AppendPart(size_t part, const Mat4& pose, std::vector<Vertex>& vertices,
                  std::vector<uint32_t>& indices) const;

  std::span<const Vertex> vertices() const { return vertices_; }
  /// Of all parts, counting from the mesh's first vertex.
  std::span<const uint32_t> indices() const { return indices_; }
  const std::vector<Part>& parts() const { return parts_; }
  Vec3 centre() const { return (low_ + high_) * 0.5f; }
  Vec3 half_size() const { return (high_ - low_) * 0.5f; }

  /// Gives the vertex array that draws it.
  const GlObject& Upload(Device& device) const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Part> parts_;
  Vec3 low_{0}, high_{0};
  mutable GlObject vertex_array_, vertex_buffer_, index_buffer_;
};

}  // namespace kolvar
