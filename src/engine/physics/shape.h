#pragma once

#include <memory>

#include "engine/physics/geometry.h"

class btCollisionShape;
class btTriangleMesh;

namespace kolvar::physics {

/// A geometry in the form that Bullet works with. It keeps its own copy of a mesh.
class Shape {
 public:
  explicit Shape(const Geometry& geometry);
  ~Shape();

  btCollisionShape* Get() const { return shape_.get(); }

  /// Whether a point of the shape's own space lies within it. Triangles enclose nothing.
  bool Contains(glm::vec3 point) const;

 private:
  std::unique_ptr<btTriangleMesh> triangles_;
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace kolvar::physics
