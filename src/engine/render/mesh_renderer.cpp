/*
 * Adds a mesh to the draw list part by part, once its overall bounding box has passed the view's
 * test. Parts after the first reuse the same style and change only its material.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace kolvar {

KOLVAR_COMPONENT(MeshRenderer, Drawable)

const Asset<Material>& MeshRenderer::UsualMaterial() const {
  // A missing mesh, or one without parts, falls back to the base class's choice.
  return mesh && !mesh->parts().empty() ? mesh->parts().front().material
                                        : Drawable::UsualMaterial();
}

void MeshRenderer::Collect(DrawList& list) const {
  const Mesh* shape = mesh.Get();
  const Mat4& pose = GetNode()->WorldMatrix();
  if (!shape || !list.view().Sees(shape->centre(), shape->half_size(), pose)) return;
  DrawStyle style = Style();
  for (size_t part = 0; part < shape->parts().size(); ++part) {
    if (part > 0) style.material = shape->parts()[part].material.Get();
    list.AddMesh(style, *shape, part, pose, color);
  }
}

}  // namespace kolvar
