#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace kolvar {

/// Draws a mesh. `material` dresses its first part; the others keep those of the model.
class MeshRenderer : public Drawable {
 public:
  Asset<Mesh> mesh;
  Color color;  ///< Multiplies every part, with no need for a material of its own.
  KOLVAR_FIELDS(Optional(mesh), color)

  void Collect(DrawList& list) const override;

 private:
  const Asset<Material>& UsualMaterial() const override;
};

}  // namespace kolvar
