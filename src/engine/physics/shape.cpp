/*
 * Builds the Bullet shape for a geometry and answers whether a point lies inside it. The kind of
 * geometry picks the shape; a mesh becomes either a convex hull or a tree over its triangles, and
 * the tree refers to triangle data that the Shape must keep alive. Volume::Cast uses Contains to
 * turn away rays that begin inside.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace kolvar::physics {
namespace {

/// A node may be scaled to nothing; a shape may not.
constexpr float kLeastExtent = 0.001f;
constexpr float kHullMargin = 0.01f;

// Bounds are worked out once at the end instead of for each point, and after the margin is set,
// because they include it.
std::unique_ptr<btCollisionShape> NewHull(const Geometry& geometry) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (glm::vec3 vertex : geometry.vertices) {
    hull->addPoint(ToBullet(vertex * geometry.extent), /*recalculateLocalAabb=*/false);
  }
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btTriangleMesh> NewTriangles(const Geometry& geometry) {
  const auto corner = [&](size_t index) {
    return ToBullet(geometry.vertices[geometry.indices[index]] * geometry.extent);
  };
  auto triangles = std::make_unique<btTriangleMesh>();
  // Left-over indices are ignored: 7 of them give the triangles at 0 and 3. Adding to `first`
  // instead of subtracting from the unsigned size keeps a list shorter than 2 from wrapping round.
  for (size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
    triangles->addTriangle(corner(first), corner(first + 1), corner(first + 2));
  }
  return triangles;
}

}  // namespace

Shape::Shape(const Geometry& geometry) {
  const glm::vec3 extent = glm::max(geometry.extent, kLeastExtent);
  if (geometry.kind == Geometry::Kind::Box) {
    shape_ = std::make_unique<btBoxShape>(ToBullet(extent));
  } else if (geometry.kind == Geometry::Kind::Sphere) {
    shape_ = std::make_unique<btSphereShape>(extent.x);
  } else if (geometry.indices.empty()) {
    shape_ = std::make_unique<btEmptyShape>();
  } else if (geometry.kind == Geometry::Kind::Hull) {
    shape_ = NewHull(geometry);
  } else {
    triangles_ = NewTriangles(geometry);
    // Bullet does not take ownership of the triangles. `triangles_` is declared before `shape_`,
    // so it is destroyed after the tree that points to it.
    shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(),
                                                      /*useQuantizedAabbCompression=*/true);
  }
}

Shape::~Shape() = default;

bool Shape::Contains(glm::vec3 point) const {
  if (shape_->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const auto& box = static_cast<const btBoxShape&>(*shape_);
    // Strictly less, so a point on a face is outside: with a half extent of 1, 0.99 is within and
    // 1 is not.
    return glm::all(glm::lessThan(glm::abs(point), FromBullet(box.getHalfExtentsWithMargin())));
  }
  if (shape_->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return glm::length(point) < static_cast<const btSphereShape&>(*shape_).getRadius();
  }
  // Triangle meshes and the empty shape end here, which also makes the cast to btConvexShape below
  // valid.
  if (!shape_->isConvex()) return false;
  btGjkEpaSolver2::sResults nearest;
  return btGjkEpaSolver2::SignedDistance(ToBullet(point), 0,
                                         static_cast<const btConvexShape*>(shape_.get()),
                                         btTransform::getIdentity(), nearest) < 0;
}

}  // namespace kolvar::physics
