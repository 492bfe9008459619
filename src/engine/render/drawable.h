#pragma once

#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace kolvar {

class DrawList;
struct DrawStyle;

/// Something that cameras see while it is enabled.
class Drawable : public Component {
 public:
  /// Shared with all who name it; none means the usual one for this kind of thing.
  Asset<Material> material;
  SortingLayer sorting_layer = SortingLayer::Default;
  int sorting_order = 0;  ///< Within a layer, higher is drawn on top.
  KOLVAR_FIELDS(Optional(material), sorting_layer, sorting_order)

  /// The material in use. A change to it shows on everything that shares it.
  const Asset<Material>& SharedMaterial() const { return material ? material : UsualMaterial(); }
  /// The material, made this drawable's own copy unless it is that already.
  const Asset<Material>& OwnMaterial();

  /// Adds whatever of it the list's view can see.
  virtual void Collect(DrawList& list) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual const Asset<Material>& UsualMaterial() const;
  DrawStyle Style(const Texture* texture = nullptr) const;

 private:
  friend class Renderer;

  std::weak_ptr<Material> own_material_;
  uint32_t age_ = 0;
  size_t place_ = 0;  ///< In the renderer's list.
};

}  // namespace kolvar
