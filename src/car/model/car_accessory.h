#pragma once

#include <optional>
#include <vector>

#include "core/tables/cars_db.h"
#include "engine/scene/component.h"

namespace kolvar {

class Material;
class MeshRenderer;

/// The model of a hood or a spoiler.
class CarAccessory : public Component {
 public:
  /// `Coloring` is only a page of the garage.
  enum class Type { Hood, Spoiler, Coloring, Sticker };
  using ColorClass = CarsDB::CarAccessoryData::ColorClass;

  Type MyType = Type::Hood;
  Asset<Material> NormalMaterial;
  Asset<Material> ClampMaterial;
  std::vector<Ref<MeshRenderer>> MeshRenderers;
  std::optional<ColorClass> RememberedColor;  ///< Put on just after each time it is shown.

  /// Takes the pose of `mount`, then rides on `carrier`, if there is one, and comes off with it.
  void Init(Node* mount, Node* carrier);
  void SetMaterial(bool is_clamp);
  void SetMaterialColor(Color color);
  void SetColor(const ColorClass& option) { SetMaterialColor(option.Color); }

  /// A rig tool: gathers the renderers and dresses them.
  CarAccessory* SetUpPrefab(Asset<Material> clamp, Asset<Material> normal);

  KOLVAR_FIELDS(MyType, NormalMaterial, ClampMaterial, MeshRenderers)

 private:
  void OnCreate() override;
  void OnEnable() override;
  Sequence RestoreColor();

  Asset<Material> normal_, clamp_;  ///< This accessory's own copies of the two.
};

}  // namespace kolvar
