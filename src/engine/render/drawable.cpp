/*
 * Enters a component in the renderer's list while it is enabled, and settles which material it is
 * drawn with.
 */
#include "engine/render/drawable.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace kolvar {

KOLVAR_COMPONENT(Drawable)

const Asset<Material>& Drawable::OwnMaterial() {
  // A material assigned since the last copy no longer matches the weak pointer and is copied in
  // turn; otherwise repeated calls return the same copy.
  if (!material || material.Shared() != own_material_.lock()) {
    material = SharedMaterial()->Copy();
    own_material_ = material.Shared();
  }
  return material;
}

void Drawable::OnEnable() { Renderer::Get().Add(*this); }
void Drawable::OnDisable() { Renderer::Get().Remove(*this); }

const Asset<Material>& Drawable::UsualMaterial() const { return Renderer::Get().sprite_material(); }

DrawStyle Drawable::Style(const Texture* texture) const {
  return {SharedMaterial().Get(), texture, sorting_layer, sorting_order, age_};
}

}  // namespace kolvar
