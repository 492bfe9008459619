/*
 * Places a hood or spoiler on a car and paints it through material copies of its own. The first
 * SetMaterial or SetMaterialColor makes those copies and later calls reuse them. SetMaterial
 * chooses which copy the renderers wear, while SetMaterialColor paints both, so a switch between
 * them keeps the colour. When the node is enabled, a remembered colour is put on again after a
 * short wait.
 */
#include "car/model/car_accessory.h"

#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace kolvar {

KOLVAR_COMPONENT(CarAccessory)
namespace {

/// The colour is put on a moment after the accessory shows, once its renderers are live.
constexpr float kColorDelay = 0.01f;

}  // namespace

void CarAccessory::Init(Node* mount, Node* carrier) {
  Node& node = *GetNode();
  node.SetParent(mount, Node::Keep::LocalPose);
  node.SetLocalRotation(kNoRotation);
  node.SetLocalPosition(Vec3(0));
  node.SetLocalScale(1);
  node.SetActive(true);
  // Must come last: the resets above are relative to the mount, so the piece has to sit there
  // before it moves under the carrier.
  if (carrier) node.SetParent(carrier);
}

void CarAccessory::SetMaterial(bool is_clamp) {
  if (!normal_) {
    // Its own copies, so that this one's colour is its own.
    normal_ = NormalMaterial ? NormalMaterial->Copy() : nullptr;
    clamp_ = ClampMaterial ? ClampMaterial->Copy() : nullptr;
  }
  const Asset<Material>& dress = is_clamp ? clamp_ : normal_;
  for (const auto& renderer : MeshRenderers) {
    if (renderer && dress) renderer->material = dress;
  }
  Log::Info("{} SetMaterial", GetNode()->Name());
}

void CarAccessory::SetMaterialColor(Color color) {
  // A colour may arrive before any dressing, and without copies the loop below would have nothing
  // to paint.
  if (!normal_) SetMaterial(false);
  for (Material* material : {normal_.Get(), clamp_.Get()}) {
    if (material) material->colors[Material::kMainColor] = color;
  }
}

CarAccessory* CarAccessory::SetUpPrefab(Asset<Material> clamp, Asset<Material> normal) {
  ClampMaterial = std::move(clamp);
  NormalMaterial = std::move(normal);
  MeshRenderers.clear();
  for (MeshRenderer* renderer : GetNode()->GetAllBelow<MeshRenderer>())
    MeshRenderers.push_back(renderer);
  // Dropping the old copy makes SetMaterial copy both new materials; otherwise the previous pair
  // would stay on.
  normal_ = nullptr;
  SetMaterial(false);
  return this;
}

void CarAccessory::OnCreate() {
  if (MeshRenderers.empty()) {
    for (MeshRenderer* renderer : GetNode()->GetAllBelow<MeshRenderer>())
      MeshRenderers.push_back(renderer);
  }
}

void CarAccessory::OnEnable() {
  if (RememberedColor) Run(RestoreColor());
}

Sequence CarAccessory::RestoreColor() {
  Log::Info("IE change color. time: {}", Time::Now());
  co_await Seconds(kColorDelay);
  // Tested again, since the colour may have been cleared during the wait.
  if (RememberedColor) SetColor(*RememberedColor);
}

}  // namespace kolvar
