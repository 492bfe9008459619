/*
 * Checks small scene helpers and camera effects, partly by the values they hand to materials and
 * partly by the pixels they produce. The drawing tests build a scene from JSON, step it so that
 * components run, then capture a picture and read chosen pixels. The blur is tested twice: as a
 * computed list of passes, which needs no scene, and as a drawn result compared with a capture
 * taken before the effect was added. The last test runs a play script in a launched game.
 */
#include <filesystem>

#include "core/render/camera_helpers.h"
#include "core/render/scene_helpers.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/drawable.h"
#include "engine/render/drawing_test.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;
using Into = Defocus::Blit::Into;
using testing::HasSubstr;

class RenderHelpersTest : public DrawingTest {
 protected:
  /// A red square near the camera and a green one far behind it.
  void BuildNearAndFar() {
    Build(
        "{'name': 'Near', 'position': [-2.5, 0, 0], 'scale': [4, 8, 1], "
        "'MeshRenderer': {'mesh': 'builtin/quad', 'color': 'red', 'material': 'unlit'}}");
    Build(
        "{'name': 'Far', 'position': [2.5, 0, 60], 'scale': [4, 8, 1], "
        "'MeshRenderer': {'mesh': 'builtin/quad', 'color': 'green', 'material': 'unlit'}}");
  }
};

TEST_F(RenderHelpersTest, AClippingPlaneIsTheNodesUpAndItsDistance) {
  // The material must be provided before the node is built, as the node names it.
  Content::Provide("materials/test_clip", ParseJson("{'shader': 'car', 'defines': ['CLIP']}"));
  Node* blade = Build("{'name': 'Blade', 'ClippingPlane': {'mat': ['test_clip']}}");
  const Asset<Material> material("test_clip");
  Step();
  EXPECT_EQ(material->GetVector("_Plane"), Vec4(0, 1, 0, 0));
  blade->SetPosition({3, 2, 0});
  Step();
  // The plane is the up vector with minus its dot product with the position: up (0, 1, 0) at (3,
  // 2, 0) gives w = -2.
  EXPECT_EQ(material->GetVector("_Plane"), Vec4(0, 1, 0, -2));
  // A quarter turn about z carries up to (-1, 0, 0), so w = -(-1 * 3) = 3. Refresh updates the
  // material here without waiting for a step.
  blade->SetEuler({0, 0, 90});
  blade->Get<ClippingPlane>()->Refresh();
  const Vec4 plane = material->GetVector("_Plane");
  EXPECT_NEAR(plane.x, -1, 1e-5);
  EXPECT_NEAR(plane.y, 0, 1e-5);
  EXPECT_NEAR(plane.w, 3, 1e-5);
}

TEST_F(RenderHelpersTest, NodesTurnAndFaceAndHide) {
  // Idle has a LookAt without a target and must keep its own turn of 30 degrees.
  Node* root = Build(R"({'name': 'Root', 'children': [
      {'name': 'Spinner', 'Rotate': {'Speed': 90}},
      {'name': 'Target', 'position': [5, 0, 0]},
      {'name': 'Looker', 'LookAt': {'MyTransform': '.', 'Target': '../Target'}},
      {'name': 'Idle', 'rotation': [0, 30, 0], 'LookAt': {'MyTransform': '.'}},
      {'name': 'Hider', 'deactive': {'I': 'Shy'}, 'children': [{'name': 'Shy'}]}]})");
  Node* spinner = root->Find("Spinner");
  Node* target = root->Find("Target");
  Node* looker = root->Find("Looker");
  Node* idle = root->Find("Idle");
  Node* hider = root->Find("Hider");
  StepSeconds(1);
  // 90 degrees a second for one second; the margin of 2 allows for time that passes in whole
  // frames.
  EXPECT_NEAR(spinner->Euler().y, 90, 2);
  // Both vectors have length 1, so a dot product of 1 means that they point the same way.
  EXPECT_NEAR(glm::dot(looker->Forward(), Vec3(1, 0, 0)), 1, 1e-4);
  target->SetPosition({0, 0, -5});
  Step();
  EXPECT_NEAR(glm::dot(looker->Forward(), Vec3(0, 0, -1)), 1, 1e-4);
  EXPECT_NEAR(idle->Euler().y, 30, 1e-3);
  hider->Get<deactive>()->Deactive();
  // Find must still return the child once it is hidden, or this line would have nothing to ask.
  EXPECT_FALSE(hider->Find("Shy")->IsActive());
}

TEST_F(RenderHelpersTest, TheShadowDistanceIsSetWithItsScene) {
  Build("{'name': 'Quality', 'ShadowDistance': {'shadowDistance': 120}}");
  EXPECT_EQ(Application::ShadowDistance(), 120);
}

TEST(DefocusPlan, BlursInRoundsThatReachFurtherAtTheEnd) {
  Defocus defocus;
  defocus.ScreenX = 1280;
  defocus.ScreenY = 720;
  defocus._Blur = 2;
  // The blur works at a quarter of the screen on each side: 1280 / 4 = 320 and 720 / 4 = 180.
  EXPECT_EQ(defocus.WorkingSize(), glm::ivec2(320, 180));

  // With no rounds, what remains is the copy into the colour target, the mask pass and the final
  // pass.
  defocus.Iterations = 0;
  std::vector<Defocus::Blit> plan = defocus.Plan();
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0].into, Into::Colour);
  EXPECT_EQ(plan[1].pass, 2);
  EXPECT_EQ(plan[2].pass, 1);

  defocus.Iterations = 4;
  plan = defocus.Plan();
  // One copy, four colour rounds of two blits, one mask, four edge rounds of two blits and the
  // final blit make 19.
  ASSERT_EQ(plan.size(), 1u + 8 + 1 + 8 + 1);
  for (int i = 1; i <= 4; ++i) {
    // The fourth and last round reaches one further, 2 + 1 = 3. In round i the vertical blit
    // stands at 2i - 1 and the horizontal one at 2i, so round 4 uses entries 7 and 8.
    const float b = i < 4 ? 2 : 3;
    EXPECT_FLOAT_EQ(plan[2 * i - 1].offset.y, b / 720 * 2) << i;
    EXPECT_FLOAT_EQ(plan[2 * i].offset.x, b / 1280 * 2) << i;
  }
  EXPECT_EQ(plan[9].into, Into::Mask);
  // The edge rounds fill entries 10 to 17, so this is the horizontal half of the last one.
  EXPECT_FLOAT_EQ(plan[17].offset.x, 2.f / 1280);  // The edge spread of 1, plus 1 at the end.
  EXPECT_EQ(plan.back().into, Into::Screen);
}

TEST_F(RenderHelpersTest, DefocusBlursWhatIsFarAndKeepsWhatIsNear) {
  // Near and far must differ in depth as the camera sees it, and the far clip has to leave room
  // for the wall at z 61.
  camera_->orthographic = false;
  camera_->far_clip = 100;
  camera_->clear = Camera::Clear::Color;
  BuildNearAndFar();
  // The wall stands one unit behind the far square, which gives the blurred green something blue
  // to mix with.
  Build(
      "{'name': 'Wall', 'position': [0, 0, 61], 'scale': [200, 200, 1], "
      "'MeshRenderer': {'mesh': 'builtin/quad', 'color': 'blue', 'material': 'unlit'}}");
  // Captured before the effect is added, so that both pictures show the same scene and differ by
  // the blur alone.
  const Picture sharp = Renderer::Get().Capture();
  camera_->GetNode()->Add<Defocus>();
  Step();
  const Picture blurred = Renderer::Get().Capture();
  // The middle of the near square stays as it was; the far one smears into the wall.
  EXPECT_THAT(blurred.at(38, 50), Shows(sharp.at(38, 50).ToColor()));
  // Proves that this pixel really lies on the far green square; otherwise the drop in green
  // checked next would mean little.
  EXPECT_THAT(sharp.at(51, 50), Shows(Color(0x58 / 255.f, 0xb9 / 255.f, 0x47 / 255.f, 1)));
  EXPECT_LT(blurred.at(51, 50).g, sharp.at(51, 50).g - 40);
  // The effect judges distance by depth, so adding it has to turn the camera's depth texture on.
  EXPECT_TRUE(camera_->depth_texture);
}

// Without its shader, the effect says so and the camera's picture still reaches the screen.
TEST_F(RenderHelpersTest, DefocusWithoutItsShaderPassesThePictureThrough) {
  BuildNearAndFar();
  const Picture plain = Renderer::Get().Capture();
  const fs::path real = Content::Root();
  const TempFolder copy;
  fs::create_directories(copy.Path() / "shaders");
  for (const auto& entry : fs::directory_iterator(real)) {
    if (entry.path().filename() != "shaders")
      fs::create_symlink(entry, copy.Path() / entry.path().filename());
  }
  // The walk visits a folder before what is inside it, so the parent of each link already exists.
  for (const auto& entry : fs::recursive_directory_iterator(real / "shaders")) {
    const fs::path inside = fs::relative(entry.path(), real);
    if (entry.is_directory())
      fs::create_directories(copy.Path() / inside);
    else if (inside.filename() != "Defocus.glsl")
      fs::create_symlink(entry, copy.Path() / inside);
  }
  Content::SetRoot(copy.Path());
  std::vector<std::string> warnings;
  // Listening starts before the effect is added, so a warning given while it is set up is caught
  // too.
  const LogListener listener([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
  camera_->GetNode()->Add<Defocus>();
  Step();
  const Picture picture = Renderer::Get().Capture();
  // The content root is shared by the whole process, so it goes back to the real folder before the
  // temporary one is removed at the end of the test.
  Content::SetRoot(real);
  EXPECT_THAT(warnings, testing::Contains(HasSubstr("#ERROR# Hidden/Defocus Shader not found")));
  EXPECT_EQ(picture.pixels, plain.pixels);
}

TEST_F(RenderHelpersTest, ACameraIsDrawnOnceIntoASprite) {
  BuildNearAndFar();
  // The portrait camera is disabled, so it adds nothing to the screen; the helper uses it to fill
  // a 40 by 20 picture.
  Node* page = Build(R"({'name': 'Lab', 'children': [
      {'name': 'Page', 'Canvas': {}, 'children': [{'name': 'Picture', 'Image': {}}]},
      {'name': 'Portrait', 'position': [0, 0, -10],
       'Camera': {'enabled': false, 'orthographic': true, 'clear': 'Color', 'background': 'paper'}}],
      'RenderTextureToSprite': {'Camera3D': 'Portrait', 'ImageSizeX': 40, 'ImageSizeY': 20,
                                'TargetImage': 'Picture'}})");
  Step(2);
  const auto& helper = *page->Get<RenderTextureToSprite>();
  ASSERT_TRUE(helper.Result);
  EXPECT_EQ(helper.Result->PixelSize(), Vec2(40, 20));
  EXPECT_EQ(helper.Result->pivot, Vec2(0));
  EXPECT_EQ(page->Find("Page/Picture")->Get<Image>()->sprite.Shared(), helper.Result);
  // The camera must not keep the texture as its target once the picture is taken.
  EXPECT_FALSE(helper.Camera3D->target);
  // The near square, in the palette's red, is left of the middle.
  EXPECT_EQ(helper.Result->texture->picture().at(15, 10).g, 0x53);
}

TEST_F(RenderHelpersTest, TheGrabbedSceneFillsTheMaterialAndGoesWithIt) {
  Screen::SetSize(200, 100);
  Content::Provide("materials/test_glass", ParseJson("{'shader': 'grab_glass'}"));
  BuildNearAndFar();
  // The glass's own layer is left out of the grab, so the glass does not appear in the picture it
  // shows.
  Node* glass = Build(
      "{'name': 'Glass', 'layer': 'Glass', 'MeshRenderer': {'mesh': 'builtin/quad', "
      "'material': 'test_glass'}, 'GrabTexture': {'Layer': {'except': ['Glass']}, "
      "'Downsampling': 2}}");
  Renderer::Get().Capture();
  const auto& grab = *glass->Get<GrabTexture>();
  ASSERT_TRUE(grab._SceneColor);
  // Downsampling by 2 turns the 200 by 100 screen into 100 by 50.
  EXPECT_EQ(grab._SceneColor->size(), Vec2(100, 50));
  const Asset<Material> material("test_glass");
  for (const char* channel : {"_R", "_G", "_B"}) {
    EXPECT_EQ(material->GetTexture(channel).Shared(), grab._SceneColor) << channel;
  }
  // Holding the first texture keeps it alive, so an equal pointer after the second capture proves
  // reuse and not a new texture at the same address.
  const auto first = grab._SceneColor;
  Renderer::Get().Capture();
  EXPECT_EQ(grab._SceneColor, first) << "made again for the same screen";
  EXPECT_TRUE(World::FindNode("Secondary Camera"));
  // Hiding the glass must release both the helper camera and the texture, and a step is given for
  // that to happen.
  glass->SetActive(false);
  Step();
  EXPECT_FALSE(World::FindNode("Secondary Camera"));
  EXPECT_FALSE(grab._SceneColor);
}

}  // namespace
}  // namespace kolvar

namespace kolvar {
namespace {

class RenderLabTest : public GameTest {};

TEST_F(RenderLabTest, EachHelperAnswersItsSwitch) {
  // Drawing has to be switched on before the launch, which reads the options.
  options_.render = true;
  Launch("RenderLab");
  Play("include online/_render_lab.play");
}

}  // namespace
}  // namespace kolvar
