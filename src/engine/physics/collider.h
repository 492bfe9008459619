#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

class ColliderLink;
class Mesh;

/// Two frictions meet at their geometric mean; the livelier bounciness wins.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0;  ///< From 0 to 1.

  KOLVAR_FIELDS(friction, bounciness)
};

/// A shape that follows its node, for contacts and rays. It belongs to the nearest `RigidBody` on
/// its node or above it. The fields may be changed at any time. See docs/physics.md.
class Collider : public Component {
 public:
  bool trigger = false;  ///< Reports overlaps and stops nothing.
  PhysicsMaterial material;

  ~Collider() override;

  /// The box along the world's axes that holds it, also while it is off.
  struct Bounds {
    Vec3 center;
    Vec3 size;
  };
  Bounds WorldBounds() const;

  KOLVAR_FIELDS(trigger, material)

 protected:
  /// The shape in the node's own space.
  struct Form {
    enum class Kind { Box, Sphere, Mesh, ConvexMesh, Flat };

    Kind kind;
    Vec3 center;
    Vec3 size;
    const Mesh* mesh = nullptr;

    bool operator==(const Form&) const = default;
  };

  Collider();
  virtual Form LocalForm() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ColliderLink;
  friend class RigidBody;

  std::unique_ptr<ColliderLink> link_;  ///< While it is live.
};

class BoxCollider : public Collider {
 public:
  Vec3 center{0};
  Vec3 size{0};  ///< When it is left out, the box is fitted to the meshes.

  /// Wraps the meshes on the node and below it; a unit cube when there are none.
  void FitToMeshes();

  KOLVAR_FIELDS(center, size)

 protected:
  Form LocalForm() const override { return {Form::Kind::Box, center, size}; }
  void OnCreate() override;
};

class SphereCollider : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;

  KOLVAR_FIELDS(center, radius)

 protected:
  Form LocalForm() const override { return {Form::Kind::Sphere, center, Vec3(2 * radius)}; }
};

/// Its triangles give rays texture coordinates. Two of them touch only if one is convex.
class MeshCollider : public Collider {
 public:
  Asset<Mesh> mesh;     ///< When it is left out, that of the node's `MeshRenderer`.
  bool convex = false;  ///< Uses the mesh's hull, as it always does on a dynamic body.

  KOLVAR_FIELDS(Optional(mesh), convex)

 protected:
  Form LocalForm() const override;
};

/// A rectangle in the xy plane, for side-on scenes and interface nodes. It is always a trigger,
/// meets only its own kind, whatever their z, and is not hit by rays.
class Trigger2D : public Collider {
 public:
  Vec2 center{0};
  Vec2 size{1};

  KOLVAR_FIELDS(center, size)

 protected:
  Form LocalForm() const override { return {Form::Kind::Flat, Vec3(center, 0), Vec3(size, 0)}; }
};

}  // namespace kolvar
