/*
 * Checks how splashes are stamped into a painter's texture, how a sticker ends up on a car door,
 * and how a projector cuts a decal from a mesh. UV_Painter must be prepared with Reset before
 * Paint has any effect, while AddSticker works on a painter fresh from creation. Most checks read
 * the painter's pixels back through Written, which treats a pixel with zero alpha as untouched.
 */
#include "car/effects/sticker_painter.h"
#include "car/effects/decals.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using StickerPainter = WorldTest;

// A plain square of one colour, so the written box depends on placement and size alone.
std::shared_ptr<Texture> Splash(int side, Rgba8 color) {
  return Texture::Create(Picture({side, side}, color));
}

/// The written pixels' box, as (first x, first y, last x, last y), or -1s when none were written.
glm::ivec4 Written(const UV_Painter& painter) {
  const Picture& picture = painter.MyTexture()->picture();
  glm::ivec4 box{-1};
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.at(x, y).a == 0) continue;
      // The first written pixel sets all four sides. Without this the minimums would stay at -1.
      if (box.x < 0) box = {x, y, x, y};
      box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
    }
  }
  return box;
}

UV_Painter* ReadyPainter() {
  auto* painter = Node::Create("Painter")->Add<UV_Painter>();
  // Creates the texture; a painter that skips this step ignores Paint, as a later test shows.
  painter->Reset();
  return painter;
}

TEST_F(StickerPainter, TheSplashIsCentredOnThePointAndClippedAtTheEdges) {
  struct Case {
    Vec2 uv;
    glm::ivec4 box;
  };
  // The texture is 64 pixels wide and the splash 16. At 0.5 the centre is pixel 32, so the splash
  // runs from 32 - 8 = 24 to 39. At 0 it would start at -8 and is cut to 0 to 7; at 1 it would
  // reach 71 and is cut at 63. At 3 it lies wholly outside and writes nothing.
  const Case cases[] = {
      {{0.5f, 0.5f}, {24, 24, 39, 39}},
      {{0, 0}, {0, 0, 7, 7}},
      {{1, 1}, {56, 56, 63, 63}},
      {{3, 3}, glm::ivec4{-1}},
  };
  for (const Case& c : cases) {
    UV_Painter& painter = *ReadyPainter();
    painter.Paint(c.uv, *Splash(16, {200, 40, 40, 255}), kWhite);
    EXPECT_EQ(Written(painter), c.box) << c.uv.x << ", " << c.uv.y;
  }
}

TEST_F(StickerPainter, SeeThroughPixelsBlendAndOpaqueOnesReplace) {
  UV_Painter& painter = *ReadyPainter();
  painter.Paint({0.5f, 0.5f}, *Splash(4, {200, 100, 50, 128}), kWhite);
  // The 4-pixel splash covers 30 to 33, so pixel 32 is inside it.
  const Rgba8 half = painter.MyTexture()->picture().at(32, 32);
  // Over a clear pixel the colour is the splash's times its alpha, and the alpha is a * a.
  EXPECT_EQ(half.r, RoundToInt(200 * 128 / 255.0f));
  // 128 * 128 / 255 is 64.25, which rounds to 64.
  EXPECT_EQ(half.a, 64);
  painter.Paint({0.5f, 0.5f}, *Splash(4, {10, 20, 30, 255}), kWhite);
  EXPECT_EQ(painter.MyTexture()->picture().at(32, 32), (Rgba8{10, 20, 30, 255}));
}

TEST_F(StickerPainter, NothingIsPaintedBeforeTheTextureIsReady) {
  auto* painter = Node::Create("Painter")->Add<UV_Painter>();
  painter->Paint({0.5f, 0.5f}, *Splash(4, {255, 255, 255, 255}), kWhite);
  EXPECT_FALSE(painter->MyTexture());
  EXPECT_FALSE(painter->IsPrepared());
}

TEST_F(StickerPainter, ANewStickerTakesThePlaceOfTheOldOne) {
  Node* door = Build(
      "{'name': 'Door', 'MeshRenderer': {'mesh': 'cars/peykan_taxi#Body2', 'material': "
      "'car_paint'},"
      " 'position': [0, 0, 0], 'rotation': [-90, 0, 0]}");
  Step();
  auto* painter = Node::Create("Painter")->Add<UV_Painter>();
  painter->Offset = {0, -0.1f, 0};
  const auto red = Splash(8, {255, 0, 0, 255});
  painter->AddSticker(door, red);
  const glm::ivec4 first = Written(*painter);
  // Written gives -1 when the ray missed, and the comparison with the second sticker would then
  // mean nothing.
  ASSERT_GE(first.x, 0) << "the ray found the door";
  EXPECT_EQ(door->Get<MeshRenderer>()->SharedMaterial()->GetTexture("_Sticker"),
            painter->MyTexture());
  // Another offset sends the ray to another spot on the door, so the new sticker must land on
  // other pixels.
  painter->Offset = {0, -0.25f, 0.3f};
  painter->AddSticker(door, red);
  EXPECT_NE(Written(*painter), first);
  // The difference between last and first column is 7 for one splash 8 pixels wide, so no trace of
  // the old sticker may widen the box.
  EXPECT_EQ(Written(*painter).z - Written(*painter).x, 7);
  Step();
  // The door was built without a MeshCollider, and painting must not leave one behind.
  EXPECT_FALSE(door->Get<MeshCollider>());
}

TEST_F(StickerPainter, AProjectorCutsTheFacesInItsBox) {
  Node* body = Build(
      "{'name': 'Body', 'MeshRenderer': {'mesh': 'cars/peykan_taxi#Body2'}, 'rotation': [-90, 0, "
      "0]}");
  // The quarter turn about the vertical axis lays the projector's 4-unit side along x, pointing it
  // at the body's flank.
  Node* box = Build(
      "{'name': 'Box', 'position': [-3, 0.75, 0], 'rotation': [0, 90, 0], 'DecalProjector': "
      "{'size': [1.2, 0.6, 4]}}",
      nullptr);
  box->Get<DecalProjector>()->receivers = {body->Get<MeshRenderer>()};
  box->Get<DecalProjector>()->Project();
  EXPECT_GT(box->Get<DecalProjector>()->TriangleCount(), 0);
  box->SetPosition({-3, 20, 0});  // nothing in the box there
  // Projecting again starts afresh: the triangles of the first projection must be gone, not kept.
  box->Get<DecalProjector>()->Project();
  EXPECT_EQ(box->Get<DecalProjector>()->TriangleCount(), 0);
}

}  // namespace
}  // namespace kolvar
