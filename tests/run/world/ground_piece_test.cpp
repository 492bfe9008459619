/*
 * Instantiates the ground tile from its template and checks the materials and sizes it ends up
 * with. Weather and graphics level are set before a tile is made and read back from its meshes'
 * shared materials; lane width is applied afterwards through SetLanes.
 */
#include "run/world/ground_piece.h"

#include "core/boot/env_manager.h"
#include "engine/content/template.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

class GroundPieceTest : public WorldTest {
 protected:
  // Makes a new tile per call and runs one frame, so that its start-up is done before a test looks
  // at it.
  GroundPiece& Tile() {
    auto* tile = Template<GroundPiece>("run/maps/ground_tile").Instantiate();
    Step();
    return *tile;
  }
};

TEST_F(GroundPieceTest, TakesTheWeatherAndTheGraphicsLevel) {
  struct Case {
    bool has_manager;
    EnvManager::WeatherType weather;
    bool high;
    std::string shader;
    float mode;
  };
  // The first row asks for snow but has no manager to carry it, so the tile keeps the road shader
  // and mode 0. With a manager, snow gives mode 2, rain 1 and sun 0, and low graphics swaps the
  // shader.
  const Case cases[] = {
      {false, EnvManager::WeatherType::Snowy, false, "road", 0},
      {true, EnvManager::WeatherType::Snowy, false, "Unlit/RoadFlat", 2},
      {true, EnvManager::WeatherType::Rainy, true, "road", 1},
      {true, EnvManager::WeatherType::Sunny, true, "road", 0},
  };
  for (const Case& c : cases) {
    Node* manager = nullptr;
    if (c.has_manager) {
      manager = Build("{'name': 'Weather', 'EnvManager': {}}");
      manager->Get<EnvManager>()->CurrentWeather = c.weather;
    }
    EnvManager::HighGraphic = c.high;
    GroundPiece& tile = Tile();
    SCOPED_TRACE(c.shader + " " + std::to_string(c.mode));
    for (MeshRenderer* mesh : tile.GetNode()->GetAllBelow<MeshRenderer>()) {
      const Material& material = *mesh->SharedMaterial();
      EXPECT_EQ(material.shader.Name(), c.shader) << mesh->GetNode()->Name();
      EXPECT_EQ(material.GetFloat("_Mode"), c.mode) << mesh->GetNode()->Name();
    }
    // Both go before the next row, or its tile could still find this row's weather.
    tile.GetNode()->Destroy();
    if (manager) manager->Destroy();
    Step();
  }
}

TEST_F(GroundPieceTest, StretchesToItsLanesAndCracksEachTileItsOwnWay) {
  GroundPiece& first = Tile();
  EXPECT_EQ(first.SetLanes(3), (std::vector<float>{0.9f, 0.9f - 2.3f, 0.9f - 4.6f}));
  // Three lanes of 2.3 make 6.9, which is also how far the right sidewalk moves out.
  EXPECT_FLOAT_EQ(first.groundTransform->LocalScale().z, 6.9f);
  EXPECT_FLOAT_EQ(first.SideWalkRight->LocalPosition().z, -6.9f);
  EXPECT_FLOAT_EQ(first.GetNode()->LocalScale().x, 6.9f);
  const Material& ground = *first.groundMesh->SharedMaterial();
  EXPECT_EQ(ground.GetTiling(Material::kMainTexture), Vec4(3, 3, 0, 0));
  EXPECT_TRUE(ground.GetTexture("_AddTex"));
  EXPECT_NE(&ground, Tile().groundMesh->SharedMaterial().Get()) << "each tile has its own";
}

}  // namespace
}  // namespace kolvar
