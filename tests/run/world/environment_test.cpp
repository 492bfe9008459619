/*
 * Opens maps in a stepped test world and checks the road that grows under a moving camera: lane
 * spacing, ground coverage, the order of layout chunks, fronts around crossroads and the clearing
 * of what lies behind. Open has to run before a test touches the road, and the lanes are set to
 * four before anything is measured, because the expected numbers rest on a block of 9.2. Some
 * tests overwrite the road's public lists to set up a case.
 */
#include "run/world/environment.h"

#include <algorithm>
#include <functional>

#include "engine/scene/scene_loader.h"
#include "run/world/environment_disposer.h"
#include "run/world/ground_piece.h"
#include "run/world/repeater.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// One of the game's maps, opened under a camera at the run's start.
class RoadWorldTest : public WorldTest, public testing::WithParamInterface<std::string> {
 protected:
  void Open(const std::string& map) {
    camera_ = Build(
        "{'name': 'Camera', 'position': [7, 7, -16], 'rotation': [15.75, 40.76, 0], "
        "'Camera': {'field_of_view': 36}}");
    SceneLoader::LoadAdditive(map);
    Step(2);
    road_ = Environment::Instance;
    ASSERT_TRUE(road_);
  }

  /// The x ranges that the shown ground tiles cover, in order.
  std::vector<std::pair<float, float>> Tiles() const {
    // Hidden pieces are left out, and the rest are sorted because their order in the pool need not
    // follow x. The fixed width of 9.2 holds for four lanes, so set those first.
    std::vector<std::pair<float, float>> tiles;
    for (const Ref<Node>& piece : road_->ground->Pieces()) {
      // A tile at x covers x + 3 to x + 12.2.
      const float x = piece->Position().x;
      if (piece->IsActive()) tiles.emplace_back(x + 3, x + 3 + 9.2f);
    }
    std::ranges::sort(tiles);
    return tiles;
  }

  Node* camera_ = nullptr;
  Environment* road_ = nullptr;
};

TEST_P(RoadWorldTest, LaysFourLanesAndBuildsTheStreetWithoutGaps) {
  Open(GetParam());
  // Lanes step down by 2.3 from 0.9, and four of them give the block length: 4 * 2.3 = 9.2.
  EXPECT_THAT(road_->SetLanesCount(4), Pointwise(FloatNear(1e-5f), {0.9f, -1.4f, -3.7f, -6.0f}));
  EXPECT_FLOAT_EQ(road_->ground->Pieces()[0]->LocalScale().x, 9.2f);

  float end = 0;
  for (int chunk = 0; chunk < 6; ++chunk) end = road_->LoadRandomLayout(false);
  EXPECT_GT(end, 6 * 50.f);
  std::vector<std::pair<float, float>> fronts;
  for (const auto& building : road_->disposer->buildings) {
    const float x = building->Position().x;
    // A front is 7 wide and centred on its building: one at x = 3.5 covers 0 to 7.
    fronts.emplace_back(x - 3.5f, x + 3.5f);
  }
  std::ranges::sort(fronts);
  EXPECT_FLOAT_EQ(fronts.front().first, 0);
  EXPECT_FLOAT_EQ(fronts.back().second, end);
  // Fronts stand shoulder to shoulder, but for side streets, whose corner wall covers the 7
  // before them.
  for (size_t i = 1; i < fronts.size(); ++i) {
    if (std::abs(fronts[i].first - fronts[i - 1].second) < 1e-3f) continue;
    // The front after a side street starts 15.2 past the crossroad, and the one before it may stop
    // up to 7 short. For a crossroad at 18.4 that is a start at 33.6 and a previous end at 11.4 or
    // later.
    const auto street = std::ranges::find_if(road_->allCrossroads, [&](float g) {
      return std::abs(g + 15.2f - fronts[i].first) < 1e-3f && fronts[i - 1].second >= g - 7;
    });
    EXPECT_NE(street, road_->allCrossroads.end()) << "a gap before front " << i;
  }
  EXPECT_EQ(road_->allCrossroads.size(), 3u);
}

TEST_P(RoadWorldTest, TheGroundNeverEndsInTheCamerasSight) {
  Open(GetParam());
  road_->SetLanesCount(4);
  // Steps of 3.7 do not divide the 9.2 tile evenly, so the camera meets tile edges at many
  // offsets. With one frame per move, the tiles must catch up at once.
  for (float x = 7; x < 900; x += 3.7f) {
    camera_->SetX(x);
    Step();
    const auto tiles = Tiles();
    ASSERT_LE(tiles.front().first, x - 5) << "behind the camera at " << x;
    ASSERT_GE(tiles.back().second, x + 80) << "ahead of the camera at " << x;
    for (size_t i = 1; i < tiles.size(); ++i)
      ASSERT_NEAR(tiles[i].first, tiles[i - 1].second, 1e-3f);
  }
}

TEST_P(RoadWorldTest, EverySecondChunkIsTheLastLayoutExceptInTheLesson) {
  Open(GetParam());
  road_->SetLanesCount(4);
  const int last = static_cast<int>(road_->layouts.size()) - 1;
  std::vector<bool> lasts;
  for (int chunk = 0; chunk < 6; ++chunk) {
    road_->LoadRandomLayout(false);
    lasts.push_back(road_->gameobjects.back()->Name() == "Layout " + std::to_string(last));
  }
  EXPECT_THAT(lasts, ElementsAre(false, true, false, true, false, true));
  // The choice is random; twenty draws make it likely that a last layout let into the lesson would
  // show.
  for (int chunk = 0; chunk < 20; ++chunk) {
    road_->LoadRandomLayout(true);
    EXPECT_NE(road_->gameobjects.back()->Name(), "Layout " + std::to_string(last));
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, RoadWorldTest,
                         testing::Values("Map_Bazaar", "Map_Avenue", "Map_Old"));

// Takes over Open but not the map parameter: TEST_F supplies none, so these tests must not call
// GetParam.
class StreetTest : public RoadWorldTest {};

TEST_F(StreetTest, CrossroadsLieOnWholeBlocksOfTheRoad) {
  // With four lanes a block is 9.2: 1.52 blocks go to 2, 0.5 to 0, 1.5 and 2.5 to 2.
  for (const auto& [x, expected] :
       std::vector<std::pair<float, float>>{{14, 18.4f}, {4.6f, 0}, {13.8f, 18.4f}, {23, 18.4f}}) {
    EXPECT_FLOAT_EQ(Environment::CrossroadX(x, 9.2f), expected) << x;
  }
}

TEST_F(StreetTest, AFrontThatWouldStandOnACrossroadMovesPastIt) {
  Open("Map_Bazaar");
  road_->SetLanesCount(4);
  road_->allCrossroads = {8};
  float offset = 0;
  int sides = 0;
  // The crossroad covers 8 to 23.2. A front at 5 counts as standing on it, and the offset takes it
  // to the far edge: 23.2 - 5 = 18.2. At 23.3 it is already past, so the offset returns to 0.
  road_->ReArrangeBuildings(0, 0, 5, 1, offset, sides);
  EXPECT_FLOAT_EQ(offset, 18.2f);
  EXPECT_EQ(sides, -1);
  road_->ReArrangeBuildings(0, 0, 23.3f, 1, offset, sides);
  EXPECT_FLOAT_EQ(offset, 0);
}

TEST_F(StreetTest, PostersHangAtTwiceTheirAngleAndFurnitureMakesWay) {
  Open("Map_Bazaar");
  road_->SetLanesCount(4);
  Node* root = Node::Create("Chunk", road_->GetNode());
  road_->AddPoster(0, 5, 2, 0.8f, 10, *root);
  road_->AddObject(2, 9, 0, 3, *root);
  road_->AddObject(2, 20, 0, 3, *root);
  Node* poster = road_->actualPosters.back();
  EXPECT_NEAR(poster->LocalEuler().z, 20, 1e-3f);
  EXPECT_EQ(poster->LocalScale(), Vec3(0.8f, 0.8f, 1));
  EXPECT_FLOAT_EQ(poster->LocalPosition().z, 3.25f);

  // The range is 10 to 12. The object at 9 covers 7 to 11 and overlaps it; the one at 20 covers 18
  // to 22 and stays.
  road_->RemoveItems(10, 12);  // Reaches the one at 9, which is 2 either side.
  EXPECT_EQ(road_->actualPosters.size(), 1u);
  ASSERT_EQ(road_->obstacles.size(), 1u);
  EXPECT_FLOAT_EQ(road_->obstacles[0]->Position().x, 20);
}

TEST_F(StreetTest, ALayoutThatNamesNoEntryOrHasNoShopFrontIsAContentError) {
  Open("Map_Bazaar");
  EXPECT_NO_THROW(road_->CheckContent());
  // Copies, since the faults below edit the road in place. Without restoring them, an earlier
  // fault could raise the error expected of a later one.
  const auto layouts = road_->layouts;
  const auto crossroad = road_->crossroadPrefab;
  const std::pair<const char*, std::function<void(Environment&)>> faults[] = {
      {"one layout", [](Environment& road) { road.layouts.resize(1); }},
      {"no front", [](Environment& road) { road.layouts[0].buildings.clear(); }},
      {"front", [](Environment& road) { road.layouts[0].buildings.push_back(-1); }},
      {"furniture",
       [](Environment& road) {
         road.layouts[0].objects.push_back({.index = static_cast<int>(road.objects.size())});
       }},
      {"poster",
       [](Environment& road) {
         road.layouts[0].posters.push_back({.index = static_cast<int>(road.posters.size())});
       }},
      {"crossroad", [](Environment& road) {
         road.layouts[0].crossroads = {10};
         road.crossroadPrefab = {};
       }}};
  for (const auto& [fault, make] : faults) {
    make(*road_);
    EXPECT_THROW(road_->CheckContent(), DataError) << fault;
    road_->layouts = layouts;
    road_->crossroadPrefab = crossroad;
  }
}

TEST_F(StreetTest, TheDisposerTakesOneOfEachKindAFrame) {
  Open("Map_Bazaar");
  road_->SetLanesCount(4);
  road_->LoadLayout(0, false);
  const size_t buildings = road_->disposer->buildings.size();
  const size_t furniture = road_->disposer->obstacles.size();
  // Puts the whole layout behind the camera, so that everything is due at once and the counts show
  // the pace of removal.
  camera_->SetX(300);
  Step();
  EXPECT_EQ(road_->disposer->buildings.size(), buildings - 1);
  EXPECT_EQ(road_->disposer->obstacles.size(), furniture - 1);
  Step(40);
  EXPECT_TRUE(road_->disposer->buildings.empty());
  EXPECT_TRUE(road_->disposer->obstacles.empty());
}

}  // namespace
}  // namespace kolvar
