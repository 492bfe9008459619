/*
 * Builds the street chunk by chunk along x. LoadRandomLayout picks a layout and LoadLayout places
 * it under a new root at endPoint, which the buildings then push forward for the next chunk.
 * Crossroads go in first, since buildings step past them and the furniture near them is cleared at
 * the end. What is placed is also handed to the disposer, which OnStart must have set before a
 * chunk is loaded. The lane count has to be known by then too, as it sets the spacing of
 * crossroads.
 */
#include "run/world/environment.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite_renderer.h"
#include "run/control/game_play.h"
#include "run/objects/cross_road.h"
#include "run/world/environment_disposer.h"
#include "run/world/ground_piece.h"
#include "run/world/repeater.h"

namespace kolvar {

KOLVAR_COMPONENT(Environment)

namespace {

constexpr int kRunLanes = 4;

}  // namespace

std::string Environment::BgItemInfo::Name() const {
  const std::string& name = prefab.Name();
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

void Environment::OnCreate() {
  Instance = this;
  directions.assign(kRunLanes, 1);
}

void Environment::CheckContent() {
  // One chunk in two outside the lesson is the last layout, the others are drawn from the rest.
  if (layouts.size() < 2) throw DataError("layouts: the street needs at least two");
  // The first bad index ends the check, with a message such as "layouts[2].objects: there is no
  // entry 7". Negative indexes are refused as well.
  const auto check = [](const auto& indexes, const auto& catalogue, std::string_view what) {
    for (const int index : indexes) {
      if (index < 0 || index >= std::ssize(catalogue)) {
        throw DataError(Format("{}: there is no entry {}", what, index));
      }
    }
  };
  const auto indexes = [](const std::vector<EnvironmentItemInfo>& items) {
    std::vector<int> found;
    for (const EnvironmentItemInfo& item : items) found.push_back(item.index);
    return found;
  };
  for (size_t i = 0; i < layouts.size(); ++i) {
    const EnvironmentLayout& layout = layouts[i];
    const std::string where = Format("layouts[{}]", i);
    // Only shop fronts carry the street's end forward; without one a chunk would be asked for
    // every frame.
    if (layout.buildings.empty()) throw DataError(where + ": a chunk needs a shop front");
    check(layout.buildings, buildings, where + ".buildings");
    check(indexes(layout.objects), objects, where + ".objects");
    check(indexes(layout.posters), posters, where + ".posters");
    if (!layout.crossroads.empty() && !crossroadPrefab) {
      throw DataError(where + ": crossroads need crossroadPrefab");
    }
  }
}

void Environment::OnStart() {
  disposer = GetNode()->GetOrAdd<EnvironmentDisposer>();
  // The ground's SetLanes works on tiles that the repeater makes in its own OnStart; with no tiles
  // yet it would give back an empty list of lanes.
  Delay("_SetLanes", kLaneDelay, [this] { _SetLanes(); });
}

void Environment::_SetLanes() {
  ground->SetLanes(kRunLanes);
  if (GamePlay::Instance) GamePlay::Instance->EnvironmentLoaded(this);
}

std::vector<float> Environment::SetLanesCount(int lanes) { return ground->SetLanes(lanes); }

int Environment::GetLanesCount() const { return ground->Lanes(); }

// Lane 0 lies at 0.9 and lane 3 at 0.9 - 2.3 * 3 = -6, the same sum as in GroundPiece::SetLanes,
// so the two must change together.
float Environment::GetLaneZ(int lane) const {
  return GroundPiece::FirstLaneZ - GroundPiece::LaneWidth * static_cast<float>(lane);
}

// The call counter moves only when noCrossroad is false, because && stops early. With five
// layouts, the second such call takes index 4.
float Environment::LoadRandomLayout(bool noCrossroad) {
  const int n = static_cast<int>(layouts.size());
  // Every second chunk outside the lesson is the last layout, which holds the crossroads.
  const bool last = !noCrossroad && ++randomCallCounter % 2 == 0;
  return LoadLayout(last ? n - 1 : Random::Range(0, n - 1), false);
}

float Environment::LoadLayout(int index, bool noCrossroads) {
  const EnvironmentLayout& layout = layouts.at(index);
  Node* root = Node::Create("Layout " + std::to_string(index), GetNode());
  // endPoint is a local x here but AddBuilding compares it with world x, so the two agree only
  // while this component's node stands unscaled at x 0.
  root->SetLocalPosition(Vec3(endPoint, 0, 0));
  gameobjects.emplace_back(root);
  localEndPoint = 0;

  std::vector<float> placed;
  if (!noCrossroads) {
    counter = 0;
    for (float x : layout.crossroads) placed.push_back(AddCrossroad(x, *root));
  }
  counter = 0;
  for (int building : layout.buildings) AddBuilding(index, building, *root);
  counter = 0;
  for (const EnvironmentItemInfo& item : layout.objects) {
    AddObject(item.index, item.position.x, item.position.y, item.position.z, *root);
  }
  counter = 0;
  for (const EnvironmentItemInfo& item : layout.posters) {
    AddPoster(item.index, item.position.x, item.position.y, item.position.z, item.rotation, *root);
  }
  // This comes after the placing of furniture and posters, as it can clear only what is already
  // listed.
  for (float c : placed) RemoveItems(c, c + kCrossroadClearing);
  disposer->Sort();
  return endPoint;
}

// Rounds to the nearest block. Four lanes make a block of 9.2, so x 100 is 10.87 blocks, which
// rounds to 11 and gives 101.2.
float Environment::CrossroadX(float world_x, float block) {
  return block * static_cast<float>(RoundToInt(world_x / block));
}

float Environment::AddCrossroad(float x, Node& root) {
  const float block = static_cast<float>(ground->Lanes()) * GroundPiece::LaneWidth;
  const float root_x = root.Position().x;
  const float cx = CrossroadX(root_x + x, block);
  Node* crossroad = crossroadPrefab.Instantiate(&root);
  Vec3 local = crossroad->LocalPosition();
  local.x = cx - root_x;
  crossroad->SetLocalPosition(local);
  crossroad->SetName("Crossroad-" + std::to_string(counter++));

  // The whole list is passed on, because CrossroadsAt replaces the one the repeater holds. A
  // crossroad at 101.2 is listed as 98.2.
  allCrossroads.push_back(cx - kCrossroadTileOffset);
  ground->CrossroadsAt(allCrossroads);
  OnCrossroadCreated.Raise(crossroad->Get<CrossRoad>());
  disposer->AddCrossroad(crossroad);
  return cx - kCrossroadTileOffset;
}

// Measures the template rather than a placed copy. Without a SpriteRenderer the width is 0, and
// the building does not move the street's end.
float Environment::BuildingWidth(int index) const {
  Node& original = buildings.at(index).prefab.Original();
  const auto* front = original.Get<SpriteRenderer>();
  return (front ? front->DrawnSize().x : 0.f) * original.LocalScale().x;
}

// With four lanes the gap is 9.2 + 6 = 15.2. A building 10 wide starting at 90 meets the crossroad
// listed at 98.2, so offsetX is 15.2 + 98.2 - 90 = 23.4 and it starts at 113.4 instead.
void Environment::ReArrangeBuildings(int /*layoutIndex*/, int buildingIndex, float startX,
                                     float scale, float& offsetX, int& buildSides) const {
  const Node& original = buildings.at(buildingIndex).prefab.Original();
  const auto* front = original.Get<SpriteRenderer>();
  const float width = (front ? front->DrawnSize().x : 0.f) * scale;
  const float gap = static_cast<float>(ground->Lanes()) * GroundPiece::LaneWidth +
                    GroundPiece::CrossRoadExtraSize;
  for (float g : allCrossroads) {
    if (Gap::IsInGap(startX, startX + width, g, gap)) {
      offsetX = gap + g - startX;
      buildSides = -1;
      return;
    }
  }
  offsetX = 0;
  buildSides = 0;
}

void Environment::AddBuilding(int layoutIndex, int index, Node& root) {
  const BgItemInfo& item = buildings.at(index);
  Node* building = item.prefab.Instantiate(&root);
  const float scale = building->LocalScale().x;
  const float width = BuildingWidth(index);
  float offset = 0;
  int sides = 0;
  ReArrangeBuildings(layoutIndex, index, endPoint, scale, offset, sides);
  Vec3 local = building->LocalPosition();
  // The node goes at the middle of its width, measured from the chunk's root. endPoint and
  // localEndPoint then grow by the same amount, one in world x and one from the root, and the
  // skipped offset counts as street.
  local.x = width * 0.5f + localEndPoint + offset;
  building->SetLocalPosition(local);
  building->SetName(item.Name() + "-" + std::to_string(counter++));
  endPoint += width + offset;
  localEndPoint += width + offset;
  disposer->AddBuilding(building);
}

Node* Environment::Place(const BgItemInfo& item, Node& root, Vec3 local) {
  Node* placed = item.prefab.Instantiate(&root);
  placed->SetLocalPosition(local);
  placed->SetName(item.Name() + "-" + std::to_string(counter++));
  return placed;
}

void Environment::AddObject(int index, float x, float y, float z, Node& root) {
  Node* placed = Place(objects.at(index), root, Vec3(x, y, z));
  obstacles.emplace_back(placed);
  // Only sprites on the placed node itself get this order; those on its children keep their own.
  const int order = placed->Position().z > kFarSideZ ? -2 : 2;
  for (SpriteRenderer* sprite : placed->GetAllBelow<SpriteRenderer>()) {
    if (sprite->GetNode() == placed) sprite->sorting_order = order;
  }
  disposer->AddObstacle(placed);
}

void Environment::AddPoster(int index, float x, float y, float scale, float rotation, Node& root) {
  const BgItemInfo& item = posters.at(index);
  Node* poster = Place(item, root, Vec3(x, y, kFarSideZ));
  poster->SetName("Poster " + poster->Name());
  if (auto* sprite = poster->Get<SpriteRenderer>()) {
    sprite->sorting_layer = SortingLayer::Buildings;
    sprite->sorting_order = 2;
  }
  poster->SetLocalEuler(Vec3(0, 0, rotation));
  poster->SetLocalScale(Vec3(scale, scale, 1));
  // The stored angle is turned through twice, as the posters have always been hung.
  poster->Turn(Vec3(0, 0, rotation));
  actualPosters.emplace_back(poster);
  disposer->AddPoster(poster);
}

void Environment::RemoveItems(float startX, float endX) {
  const auto clear = [&](std::vector<Ref<Node>>& list) {
    std::erase_if(list, [&](const Ref<Node>& item) {
      if (!item) return true;
      const float x = item->Position().x;
      // For a crossroad listed at 98.2 the stretch ends at 113.2. The half width of 2 widens it on
      // both sides, so items from x 96.2 to 115.2 go.
      if (!Gap::IsInGap(x - kItemHalfWidth, x + kItemHalfWidth, startX, endX - startX)) {
        return false;
      }
      item->Destroy();
      return true;
    });
  };
  clear(obstacles);
  clear(actualPosters);
}

}  // namespace kolvar
