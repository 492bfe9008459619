/*
 * Checks what reaches the screen: visibility, culling, batching, light, materials, sorting, camera
 * targets and screen effects. A scene is made in code or from JSON text, and then a pixel or the
 * number of draw calls tells the outcome. At captures a new frame, so a change to a node or
 * material shows at the next look without a Step.
 */
#include "engine/render/batch_2d.h"
#include "engine/render/drawing_test.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_effect.h"
#include "engine/render/sprite_renderer.h"

namespace kolvar {
namespace {

class RendererTest : public DrawingTest {
 protected:
  // The scale of 2 makes the quad reach one unit to each side of its position, which the pixel
  // checks count on.
  static MeshRenderer* Square(Color color, Vec3 position = {}, const char* material = "unlit") {
    auto* square = Node::Create("Square")->Add<MeshRenderer>();
    square->mesh = Asset<Mesh>("builtin/quad");
    square->material = Asset<Material>(material);
    square->color = color;
    square->GetNode()->SetPosition(position);
    square->GetNode()->SetLocalScale(2);
    return square;
  }

  static SpriteRenderer* FlagSprite() {
    auto* flag = Node::Create("Flag")->Add<SpriteRenderer>();
    flag->sprite = Sprite::Create(Flag());
    // The height of 0 is filled in. Normally it follows the proportions, so this square picture
    // becomes 4 by 4; in tile mode it is the picture's own height of one unit.
    flag->size = {4, 0};
    return flag;
  }
};

TEST_F(RendererTest, NoContextIsMadeUntilSomethingDraws) {
  Square(kRed);
  FlagSprite();
  Step(2);
  EXPECT_FALSE(Renderer::Get().has_device());
  // The steps above drew nothing. Passing true draws a frame, with one call for the square and one
  // for the sprite.
  World::Current().Step(true);
  EXPECT_EQ(Renderer::Get().draw_calls(), 2);
}

TEST_F(RendererTest, PreloadingReadiesWhatIsHiddenAndLeavesNoMark) {
  Renderer::Get().SetPreloading(true);
  const auto hidden = Build(
      "{'active': false, 'SpriteRenderer': {'material': 'glow', "
      "'sprite': 'street/ground/asphalt'}}");
  EXPECT_THAT(Renderer::Get().Capture().pixels, testing::Each(Shows(kBlack)));
  // The inactive sprite costs draw calls while the picture stays black, and the next frame has
  // none, so readying it is not repeated.
  EXPECT_GT(Renderer::Get().draw_calls(), 0);
  EXPECT_TRUE(hidden->Get<SpriteRenderer>()->sprite->texture->opaque());
  Renderer::Get().DrawFrame();
  EXPECT_EQ(Renderer::Get().draw_calls(), 0);
}

TEST_F(RendererTest, NearHidesFarAndWhatIsOffOrOnAnotherLayerIsNotDrawn) {
  Node* near = Square(kRed, {2, 3, -1})->GetNode();
  Square(kGreen, {2, 3, 0});
  EXPECT_THAT(At(2, 3), Shows(kRed));
  EXPECT_THAT(At(-2, 3), Shows(kBlack));
  near->SetActive(false);
  EXPECT_THAT(At(2, 3), Shows(kGreen));
  near->SetActive(true);
  near->SetLayer(3);
  // A mask of 1 keeps the default layer, where the green square is, and drops layer 3.
  camera_->layers.bits = 1;
  EXPECT_THAT(At(2, 3), Shows(kGreen));
}

TEST_F(RendererTest, BacksAreCulledButMirroredFrontsAreNotWhetherMergedOrNot) {
  // The padding adds vertices that no index uses, which makes the mesh too big to be merged, so
  // both ways of drawing are covered. The square of the first round stays in the world, but its
  // back is to the camera and cannot disturb the second.
  for (const int padding : {0, 1000}) {
    MeshRenderer* square = Square(kRed);
    std::vector<Vertex> vertices(square->mesh->vertices().begin(), square->mesh->vertices().end());
    vertices.resize(vertices.size() + padding);
    square->mesh = Mesh::Create(vertices, square->mesh->indices());
    // A negative x scale reverses the winding of the triangles, so culling has to allow for it or
    // this front would vanish.
    square->GetNode()->SetLocalScale({-2, 2, 2});
    EXPECT_THAT(At(0, 0), Shows(kRed)) << padding;
    square->GetNode()->SetEuler({0, 180, 0});
    EXPECT_THAT(At(0, 0), Shows(kBlack)) << padding;
  }
}

TEST_F(RendererTest, SmallMeshesShareADrawCallAndThoseOutOfSightCostNone) {
  for (int i = 0; i < 20; ++i) Square(kRed, {i * 0.1f, 0, 0});
  // This square spans x from 5.5 to 7.5, beyond the edge at 5, and its other material would need a
  // second call if it were drawn. The green one spans y from 4.5 to 6.5, so it is partly in sight
  // and must not be dropped.
  Square(kRed, {6.5f, 0, 0}, "lit");
  Square(kGreen, {0, 5.5f, 0});
  EXPECT_THAT(At(0, 4.8f), Shows(kGreen));
  EXPECT_EQ(Renderer::Get().draw_calls(), 1);
}

TEST_F(RendererTest, SunFogAndSky) {
  Build(
      "{'Lighting': {'sun_direction': [0, 0, -3], 'sun_color': [0.5, 0, 0], "
      "'ambient_sky': [0, 1, 0], 'ambient_ground': '#000', 'fog': true, 'fog_start': 10, "
      "'fog_end': 30, 'fog_color': '#00f', 'sky_horizon': '#fff'}}");
  camera_->clear = Camera::Clear::Sky;
  MeshRenderer* square = Square(kWhite, {}, "lit");
  // The sun adds 0.5 red, and its direction of length 3 does not make it brighter. An upright face
  // gets the middle of the two ambient colours, which is 0.5 green. At distance 10 the fog is only
  // starting.
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(At(0, -4), Shows(kWhite));
  square->GetNode()->SetZ(10);
  // The camera is now 20 away, halfway between fog start and end, so half of the lit colour is
  // mixed with half of the blue.
  EXPECT_THAT(At(0, 0), Shows(Color{0.25f, 0.25f, 0.5f}));
  square->OwnMaterial()->floats["_DeactiveFog"] = 1;
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.5f, 0}));
}

TEST_F(RendererTest, AChangedMaterialBecomesTheRenderersOwn) {
  MeshRenderer* changed = Square(kWhite, {-2, 0, 0});
  Square(kWhite, {2, 0, 0});
  changed->OwnMaterial()->colors["_Color"] = kBlue;
  EXPECT_THAT(At(-2, 0), Shows(kBlue));
  EXPECT_THAT(At(2, 0), Shows(kWhite));
  const Asset<Material> own = changed->OwnMaterial();
  // The copy is made once; a second one here would lose the colour set above.
  EXPECT_EQ(changed->OwnMaterial(), own);

  changed->material = Asset<Material>("lit");
  EXPECT_NE(changed->OwnMaterial().Get(), Asset<Material>("lit").Get());
}

TEST_F(RendererTest, SpritesStandUprightFlipAndTile) {
  SpriteRenderer* flag = FlagSprite();
  EXPECT_THAT(At(-1, 1.5f), Shows(kGreen));
  EXPECT_THAT(At(-1, -1), Shows(kRed));
  EXPECT_THAT(At(1, -1), Shows(kBlack));
  flag->flip_x = true;
  EXPECT_THAT(At(1, -1), Shows(kRed));

  flag->flip_x = false;
  flag->mode = SpriteRenderer::Mode::Tile;
  // The sprite is now a row of four copies, one unit each, from x = -2. 1.25 is a quarter into the
  // last copy, in its coloured half, and -0.25 is three quarters into the second, in its clear
  // half. The row ends at y = 0.5.
  EXPECT_THAT(At(1.25f, 0.25f), Shows(kGreen));
  EXPECT_THAT(At(-0.25f, 0.25f), Shows(kBlack));
  EXPECT_THAT(At(1.25f, 0.75f), Shows(kBlack));
}

TEST_F(RendererTest, SeeThroughThingsGoByLayerThenOrderThenDepth) {
  MeshRenderer* near = Square(kRed.WithAlpha(0.5f), {0, 0, -1}, "sprite");
  MeshRenderer* far = Square(kBlue, {}, "sprite");
  const Color mixed{0.5f, 0, 0.5f};
  EXPECT_THAT(At(0, 0), Shows(mixed));
  // The higher order draws the opaque blue last although it is farther away. Below, the sorting
  // layer of the red square outweighs that order.
  far->sorting_order = 1;
  EXPECT_THAT(At(0, 0), Shows(kBlue));
  near->sorting_layer = SortingLayer::Foreground;
  EXPECT_THAT(At(0, 0), Shows(mixed));
  near->material = Asset<Material>("glow");
  // This material adds instead of mixing, so the blue stays whole under the half red.
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0, 1}));
}

TEST_F(RendererTest, ChangedPixelsShowOnceApplied) {
  Texture& texture = *FlagSprite()->sprite->texture;
  EXPECT_THAT(At(1, 1), Shows(kBlack));
  std::ranges::fill(texture.EditPixels(), Rgba8::From(kBlue));
  // All pixels were filled, but just the upper half is applied, so the lower half keeps its old
  // look.
  texture.Apply({0, 50, 100, 50});
  EXPECT_THAT(At(1, 1), Shows(kBlue));
  EXPECT_THAT(At(1, -1), Shows(kBlack));
}

TEST_F(RendererTest, TheOverlayIsClippedAndLiesBetweenTheCameras) {
  const Object owner;
  Renderer::Get().overlay.Add(&owner, [](Batch2D& batch) {
    batch.SetClip(ScreenRect{{0, 50}, {100, 100}});
    batch.AddRect(nullptr, {{0, 0}, {100, 100}}, kRed.WithAlpha(0.5f));
  });
  Build(
      "{'Camera': {'viewport': [0.5, 0, 0.5, 1], 'clear': 'Color', 'background': '#00f', "
      "'above_interface': true}}");
  // Pixel row 70 is inside the clip, which begins at row 50, and row 30 is not. The second camera
  // covers the right half after the overlay, so no red shows there.
  EXPECT_THAT(At(-2, 2), Shows(Color{0.5f, 0, 0}));
  EXPECT_THAT(At(-2, -2), Shows(kBlack));
  EXPECT_THAT(At(2, 2), Shows(kBlue));
}

TEST_F(RendererTest, ACameraDrawsIntoATextureThatReadsBackWithItsAlpha) {
  Square(kGreen.WithAlpha(0.5f), {-4, -4, 0}, "sprite");
  camera_->SetEnabled(false);
  camera_->background = kClear;
  camera_->target = RenderTexture::Create(10, 10);
  camera_->Render();
  const auto picture = Picture::Decode(camera_->target->Read().EncodePng());
  ASSERT_TRUE(picture);
  // The green comes back at full strength with its alpha beside it, not darkened by the clear
  // background.
  EXPECT_THAT(picture->at(0, 0), Shows(kGreen.WithAlpha(0.5f)));
  EXPECT_THAT(picture->at(0, 9), Shows(kClear));
  // A PNG's signature and header chunk take 33 bytes, so 40 bytes end before any pixel data.
  EXPECT_FALSE(Picture::Decode(picture->EncodePng().substr(0, 40)));
}

TEST_F(RendererTest, EffectsChainInsideTheViewport) {
  struct Halve : ScreenEffect {
    void Apply(const std::shared_ptr<RenderTexture>& source, const Surface& destination) override {
      Batch2D batch(Renderer::Get().device(), destination, *dimming);
      batch.AddRect(source.get(), {{0, 0}, source->size()}, {0.5f, 0.5f, 0.5f});
      batch.Flush();
    }
    std::shared_ptr<Material> dimming = Material::Create(Asset<Shader>("flat"));
  };
  Square(kRed, {0, 2, 0});
  camera_->viewport = {0.5f, 0, 0.5f, 1};
  camera_->GetNode()->Add<Halve>();
  Halve* second = camera_->GetNode()->Add<Halve>();
  // The viewport's middle is pixel column 75, which At calls x = 2.5. Red is halved twice, and the
  // order of the two effects makes no difference here.
  EXPECT_THAT(At(2.5f, 2), Shows(Color{0.25f, 0, 0}));
  second->SetEnabled(false);
  EXPECT_THAT(At(2.5f, 2), Shows(Color{0.5f, 0, 0}));
  EXPECT_THAT(At(0.5f, 2), Shows(kBlack));
}

TEST_F(RendererTest, MultisamplingSoftensAnEdge) {
  Square(kWhite, {0.06f, 0, 0});
  EXPECT_THAT(At(1.05f, 0), Shows(kWhite));
  Renderer::Get().SetMultisampling(true);
  // The right edge is at pixel 60.6. The centre of pixel 60 is covered, so it was fully white
  // before, but with several samples just a part of them is hit.
  EXPECT_THAT(At(1.05f, 0), Shows(Color{0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(At(0, 0), Shows(kWhite));
}

TEST_F(RendererTest, ConversionsAgreeWithThePictureAndANarrowScreenKeepsTheSides) {
  camera_->orthographic = false;
  camera_->GetNode()->SetEuler({10, -15, 20});
  const Vec3 spot(1, 0.5f, 2);
  Square(kRed, spot)->GetNode()->SetLocalScale(0.8f);
  const Vec3 pixel = camera_->WorldToScreen(spot);
  EXPECT_THAT(Renderer::Get().Capture().at(pixel.x, pixel.y), Shows(kRed));
  EXPECT_LT(glm::distance(camera_->ScreenToWorld(pixel), spot), 1e-3f);
  const Camera::Ray ray = camera_->ScreenRay(pixel);
  EXPECT_LT(glm::distance(ray.direction, Normalized(spot - ray.origin)), 1e-3f);

  const auto seen_at = [&](int width) {
    Screen::SetSize(width, 720);
    return camera_->WorldToViewport(spot);
  };
  // From 4:3 to 16:9 the horizontal view stays the same, and from there to wider screens the
  // vertical one does.
  EXPECT_NEAR(seen_at(960).x, seen_at(1280).x, 1e-4f);
  EXPECT_NEAR(seen_at(1680).y, seen_at(1280).y, 1e-4f);
}

}  // namespace
}  // namespace kolvar
