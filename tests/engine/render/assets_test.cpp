/*
 * Loads models, materials and shaders through content and checks the resulting nodes, the error
 * messages and the pixels drawn. The first tests look at geometry and at faults in the data. The
 * compile test then runs the listed materials and shaders through their passes, and the last one
 * reads colours from a rendered picture.
 */
#include "engine/content/content.h"
#include "engine/render/drawing_test.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/mesh_renderer.h"

namespace kolvar {
namespace {

using testing::Contains;
using testing::HasSubstr;

using DrawingAssetsTest = DrawingTest;

TEST_F(DrawingAssetsTest, AModelBecomesChildrenThatContentCanChange) {
  Node* taxi = Build(
      "{'name': 'Taxi', 'model': 'cars/peykan_taxi', "
      "'with': {'Wheel_FR': {'tag': 'Marked'}}}");
  Node* wheel = taxi->FindBelow("Wheel_FR");
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->Tag(), "Marked");
  EXPECT_GT(wheel->Position().x, 0) << "the right wheel is on the right";
  EXPECT_GT(wheel->Position().z, 0);

  // The same model can be loaded as one mesh, and it must hold as many indices as the pieces below
  // the node together.
  const Asset<Mesh> whole("cars/peykan_taxi");
  size_t indices = 0;
  for (const auto* piece : taxi->GetAllBelow<MeshRenderer>())
    indices += piece->mesh->indices().size();
  EXPECT_EQ(whole->indices().size(), indices);
  float outwards = 0;
  for (size_t i = 0; i < indices; i += 3) {
    const auto corner = [&](size_t n) { return whole->vertices()[whole->indices()[i + n]]; };
    const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
    // Each triangle adds the cosine between the normal given by its corner order and the stored
    // one: 1 if they agree, -1 if the winding is reversed. The average is checked, so a few odd
    // triangles do not matter.
    outwards += glm::dot(Normalized(glm::cross(b - a, c - a)), Normalized(corner(0).normal));
  }
  EXPECT_GT(outwards / (indices / 3), 0.9f) << "windings agree with normals";
}

TEST_F(DrawingAssetsTest, MistakesAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"{'MeshRenderer': {'mesh': 'cars/peykan_taxi#Wings'}}", "Wings"},
      {"{'MeshRenderer': {'material': {'shader': 'velvet'}}}", "velvet"},
      {"{'MeshRenderer': {'material': {'textures': {'_MainTex': 'no/picture'}}}}", "no/picture"},
      {"{'MeshRenderer': {'material': {'colours': {}}}}", "colours"},
  };
  for (const auto& [node, culprit] : cases) {
    Build(node);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(culprit)));
  }
  // Only the first 900 bytes are passed on, so the reader must notice that the data ends early.
  EXPECT_THROW(ReadGltf(Content::ReadFile("models/cars/peykan_taxi.glb").substr(0, 900)),
               DataError);
}

TEST_F(DrawingAssetsTest, EveryMaterialAndShaderCompiles) {
  const auto compile = [&](const Material& material) {
    View view = camera_->GetView();
    // Each pass is tried with and without fog, since a material that works in one view may fail in
    // the other.
    for (const bool fog : {false, true}) {
      view.atmosphere.fog = fog;
      for (int pass = 0; pass < material.shader->pass_count(); ++pass) {
        EXPECT_TRUE(material.Use(Renderer::Get().device(), view, nullptr, pass));
      }
    }
  };
  const std::string folder = "materials";
  for (const std::string& name : Content::List(folder)) {
    // The listed names begin with the folder and a slash, which an Asset name leaves out.
    compile(*Asset<Material>(name.substr(folder.size() + 1)));
  }
  for (const char* shader : {"car", "road", "Unlit/RoadFlat", "screen_weather", "Hidden/Defocus"}) {
    const auto material = Material::Create(Asset<Shader>(shader));
    material->defines = {"CLIP"};
    for (const char* slot : {"_MainTex", "_Sticker", "_AddTex", "_SnowTex"}) {
      material->textures[slot] = Flag();
    }
    // The mode is set anew on one material, so each shader is tried with three values while the
    // define and textures stay.
    for (const float mode : {0, 1, 2}) {
      material->floats["_Mode"] = mode;
      compile(*material);
    }
  }
}

TEST_F(DrawingAssetsTest, CarPaintTakesAStickerAndIsCutByThePlane) {
  // With a black sun and white ambient light from both sides, surfaces show their own colour
  // without shading, so pure colours can be expected.
  Build("{'Lighting': {'sun_color': '#000', 'ambient_sky': '#fff', 'ambient_ground': '#fff'}}");
  // The plane works out as y - 3. At y = 3.5 that is positive and the door is cut away to the
  // black background, while at y = 2 it remains.
  auto* door = Build(
                   "{'scale': 8, 'MeshRenderer': {'material': {'shader': 'car', "
                   "'defines': ['CLIP'], 'colors': {'_Color': '#00f'}, "
                   "'vectors': {'_Plane': [0, 1, 0, -3]}}}}")
                   ->Get<MeshRenderer>();
  const Asset<Mesh> quad("builtin/quad");
  std::vector<Vertex> painted(quad->vertices().begin(), quad->vertices().end());
  // Zero vertex alpha lets the paint and the sticker show. The unchanged quad used at the end
  // gives white at the same spot.
  for (Vertex& vertex : painted) vertex.color.a = 0;
  door->mesh = Mesh::Create(painted, quad->indices());
  door->material->textures["_Sticker"] = Flag();
  EXPECT_THAT(At(-2, 2), Shows(kGreen));
  EXPECT_THAT(At(2, 2), Shows(kBlue));
  EXPECT_THAT(At(2, 3.5f), Shows(kBlack));
  door->mesh = quad;
  EXPECT_THAT(At(-2, 2), Shows(kWhite));
}

}  // namespace
}  // namespace kolvar
