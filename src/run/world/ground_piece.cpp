/*
 * Fits a road tile to a number of lanes and to the weather. SetLanes stretches the asphalt,
 * repeats its textures to match and moves the right pavement, while OnStart chooses the shader and
 * passes the weather code to the ground and side materials.
 */
#include "run/world/ground_piece.h"

#include "core/boot/env_manager.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/mesh_renderer.h"

namespace kolvar {

KOLVAR_COMPONENT(GroundPiece)

namespace {

const std::string kCracks = "_AddTex";
const std::string kSnow = "_SnowTex";
const std::string kMode = "_Mode";

float WeatherCode() {
  if (!EnvManager::Instance) return 0;
  switch (EnvManager::Instance->CurrentWeather) {
    case EnvManager::WeatherType::Snowy:
      return 2;
    case EnvManager::WeatherType::Rainy:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

std::vector<float> GroundPiece::SetLanes(int count) {
  lanes = count;
  const float across = static_cast<float>(count) * LaneWidth;
  Vec3 scale = groundTransform->LocalScale();
  groundTransform->SetLocalScale(Vec3(scale.x, scale.y, across));

  Material& ground = *groundMesh->OwnMaterial();
  ground.SetTextureScale(Material::kMainTexture, Vec2(3, count));
  ground.SetTextureScale(kSnow, Vec2(1.25f, count));
  if (!Brokens.empty()) {
    ground.textures[kCracks] = Random::Pick(Brokens);
    if (Random::Value() < kCrackedPatchChance) ground.SetTextureScale(kCracks, Vec2(0.75f));
    ground.SetTextureOffset(kCracks, Vec2(0, Random::Range(-kCrackDrift, kCrackDrift)));
  }

  Vec3 near = SideWalkRight->LocalPosition();
  SideWalkRight->SetLocalPosition(Vec3(near.x, near.y, -across));
  scale = GetNode()->LocalScale();
  // The x scale equals the spacing that GroundRepeater sets between tiles, so both must keep using
  // the lane count times LaneWidth.
  GetNode()->SetLocalScale(Vec3(across, scale.y, scale.z));

  std::vector<float> lanes_z;
  for (int i = 0; i < count; ++i) lanes_z.push_back(FirstLaneZ - LaneWidth * static_cast<float>(i));
  return lanes_z;
}

void GroundPiece::OnStart() {
  const float mode = WeatherCode();
  // Without an EnvManager the materials keep their own shaders.
  const bool flat = EnvManager::Instance && !EnvManager::HighGraphic;
  Material& ground = *groundMesh->OwnMaterial();
  if (flat) {
    ground.shader = Asset<Shader>("Unlit/RoadFlat");
    if (IsCrossRoad) ground.queue = kCrossroadQueue;
  }
  ground.floats[kMode] = mode;
  for (const Ref<MeshRenderer>& side : SideMeshes) {
    Material& material = *side->OwnMaterial();
    if (flat) material.shader = Asset<Shader>("Unlit/RoadFlat");
    material.floats[kMode] = mode;
  }
}

}  // namespace kolvar
