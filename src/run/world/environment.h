#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "run/world/gap.h"

namespace kolvar {

class CrossRoad;
class EnvironmentDisposer;
class GroundRepeater;

/// The road world of a run: it lays the lanes and builds the street ahead of the car chunk by
/// chunk, from authored layouts of shop fronts, pavement furniture, posters and crossroads.
class Environment : public Component {
 public:
  using Gap = EnvironmentGap;

  /// A piece of furniture or a poster of a layout. For a poster, `position.z` is its scale.
  struct EnvironmentItemInfo {
    int index = 0;  ///< Into `objects` or `posters`.
    Vec3 position{0};
    float rotation = 0;  ///< Degrees.

    KOLVAR_FIELDS(index, position, rotation)
  };

  /// One chunk of street.
  struct EnvironmentLayout {
    std::vector<int> buildings;  ///< Into `buildings`, placed one after another.
    std::vector<EnvironmentItemInfo> objects;
    std::vector<EnvironmentItemInfo> posters;
    std::vector<float> crossroads;  ///< x from the chunk's start.

    KOLVAR_FIELDS(buildings, objects, posters, crossroads)
  };

  /// A catalogue entry. A building's width is that of its front picture.
  struct BgItemInfo {
    Template<> prefab;

    /// The part of the template's name after its folder, which names what is placed.
    std::string Name() const;

    KOLVAR_FIELDS(prefab)
  };

  static inline Ref<Environment> Instance;

  std::vector<EnvironmentLayout> layouts;
  Ref<GroundRepeater> ground;
  std::vector<BgItemInfo> buildings;
  std::vector<BgItemInfo> objects;
  std::vector<BgItemInfo> posters;
  Template<> crossroadPrefab;  ///< A crossroad with its own ground, lights and cross traffic.

  /// Raised for every crossroad placed.
  Event<CrossRoad*> OnCrossroadCreated;

  // Run state.
  Ref<EnvironmentDisposer> disposer;
  float endPoint = 0;  ///< World x where the street built so far ends.
  float localEndPoint = 0;
  int counter = 0;
  std::vector<Ref<Node>> gameobjects;  ///< The root of every chunk.
  std::vector<float> allCrossroads;    ///< Each crossroad's x less 3, where its ground tile lies.
  int randomCallCounter = 0;
  std::vector<int> directions = std::vector<int>(4, 1);
  std::vector<Ref<Node>> obstacles;
  std::vector<Ref<Node>> actualPosters;

  void _SetLanes();
  /// Gives each lane's z.
  std::vector<float> SetLanesCount(int lanes);
  int GetLanesCount() const;
  /// Builds the next chunk and gives the x where the street now ends.
  float LoadRandomLayout(bool noCrossroad);
  float LoadLayout(int index, bool noCrossroads);
  /// Gives the crossroad's x less 3.
  float AddCrossroad(float x, Node& root);
  void AddBuilding(int layoutIndex, int index, Node& root);
  /// Moves a building that would stand on a crossroad to just past it.
  void ReArrangeBuildings(int layoutIndex, int buildingIndex, float startX, float scale,
                          float& offsetX, int& buildSides) const;
  void AddObject(int index, float x, float y, float z, Node& root);
  void AddPoster(int index, float x, float y, float scale, float rotation, Node& root);
  /// Takes away the furniture and posters within [startX, endX].
  void RemoveItems(float startX, float endX);
  float GetLaneZ(int lane) const;
  int GetLaneDirection(int lane) const { return directions.at(lane); }
  void SetLaneDirection(int lane, int dir) { directions.at(lane) = dir; }

  /// Crossroads lie on whole blocks of the road's width.
  static float CrossroadX(float world_x, float block);

  /// Refuses layouts that name no catalogue entry, and a chunk without a shop front.
  void CheckContent() override;

  KOLVAR_FIELDS(layouts, ground, buildings, objects, posters, Optional(crossroadPrefab))
  KOLVAR_OPERATIONS(_SetLanes)

 private:
  /// Seconds from the map's start to laying its lanes.
  static constexpr float kLaneDelay = 0.1f;
  /// A crossroad's ground tile lies this far before it.
  static constexpr float kCrossroadTileOffset = 3;
  /// How far past a crossroad its chunk's furniture is cleared.
  static constexpr float kCrossroadClearing = 15;
  /// Furniture further back than this is drawn behind the shop fronts' posters.
  static constexpr float kFarSideZ = 3.25f;
  /// Half the width that a piece of furniture or a poster takes along the road.
  static constexpr float kItemHalfWidth = 2;

  void OnCreate() override;
  void OnStart() override;

  float BuildingWidth(int index) const;
  Node* Place(const BgItemInfo& item, Node& root, Vec3 local);
};

}  // namespace kolvar
