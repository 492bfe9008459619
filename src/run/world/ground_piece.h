#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class MeshRenderer;
class Texture;

/// One tile of road with its pavements, stretched to the number of lanes, in the run's weather.
class GroundPiece : public Component {
 public:
  static constexpr float LaneWidth = 2.3f;
  static constexpr float CrossRoadExtraSize = 6;
  /// The first lane's middle, from the far kerb.
  static constexpr float FirstLaneZ = 0.9f;

  Ref<Node> groundTransform;  ///< The asphalt, one unit across before scaling.
  Ref<MeshRenderer> groundMesh;
  std::vector<Ref<MeshRenderer>> SideMeshes;    ///< Pavements, kerbs and lawn.
  std::vector<Ref<Node>> nearJadvalTransforms;  ///< Kerbs.
  std::vector<Asset<Texture>> Brokens;          ///< Cracks and patches, one drawn at random.
  Ref<Node> endAsphaltPoint;
  Ref<Node> SideWalkRight;  ///< The pavement on the car's right.
  bool IsCrossRoad = false;
  int lanes = 1;

  /// Gives each lane's z, from the tile's far edge.
  std::vector<float> SetLanes(int lanes);

  KOLVAR_FIELDS(groundTransform, groundMesh, SideMeshes, nearJadvalTransforms, Brokens,
                Optional(endAsphaltPoint), SideWalkRight, IsCrossRoad)

 private:
  static constexpr float kCrackedPatchChance = 0.3f;
  static constexpr float kCrackDrift = 0.1f;
  /// In low graphics the crossroad's own ground is drawn before the road's.
  static constexpr int kCrossroadQueue = 900;

  void OnStart() override;
};

}  // namespace kolvar
