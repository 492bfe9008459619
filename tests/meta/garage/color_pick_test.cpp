/*
 * Feeds presses and drags straight to a colour picker and checks where its handle goes and which
 * colour it reads. The handle follows each accepted drag, but the palette is sampled on alternate
 * requests, so the number of calls before a check matters. X and Y are the sampling point as
 * fractions of the palette.
 */
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "meta/garage/ui_color_pick.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

// A picker whose circle of 100 units and palette of 100 by 100 stand in the middle of the screen.
constexpr std::string_view kPicker = R"([{'name': 'Page', 'Canvas': {}, 'children': [
  {'name': 'Wheel', 'Rect': {'size': [200, 200]}, 'PointerArea': {},
   'UI_ColorPick': {'Sample': 'meta/palette', 'MyRect': '.', 'PalleteRect': 'Palette',
                    'CircleRect': 'Handle', 'MaxDistance': 100, 'MyImage': 'Swatch'},
   'children': [
     {'name': 'Palette', 'Rect': {'size': [100, 100]}},
     {'name': 'Handle', 'Rect': {'size': [20, 20]}},
     {'name': 'Swatch', 'Rect': {'size': [10, 10]}, 'Image': {}}]}]}])";

class ColorPick : public GameTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use the picker without
  // checking it.
  void SetUp() override {
    LaunchOn(kPicker);
    Play("wait 0.1");
    const std::vector<UI_ColorPick*> pickers = World::FindAll<UI_ColorPick>();
    ASSERT_EQ(pickers.size(), 1u);
    picker = pickers[0];
    ASSERT_TRUE(picker);
  }
  // Points are given relative to the middle of the wheel and turned into world positions, as a
  // real pointer would carry.
  Pointer At(Vec2 local) { return {0, picker->MyRect->GetNode()->ToWorld(Vec3(local, 0)), {}}; }
  Vec2 Handle() { return picker->CircleRect->Offset(); }
  // The press is read and the first drag step skipped, so the drag ends with a second step.
  void PressAndDrag(Vec2 down, Vec2 to) {
    static_cast<PointerListener*>(picker)->OnPointerDown(At(down));
    static_cast<PointerListener*>(picker)->OnDrag(At(to));
    static_cast<PointerListener*>(picker)->OnDrag(At(to));
  }

  UI_ColorPick* picker = nullptr;
};

TEST_F(ColorPick, ReadsThePaletteUnderTheHandleOnEverySecondRequest) {
  static_cast<PointerListener*>(picker)->OnPointerDown(At({0, 0}));
  const Color first = picker->CurrentColor;
  EXPECT_NEAR(first.r, 1, 0.02) << "the centre reads the palette's top left, pure red";
  EXPECT_NEAR(first.g, 0, 0.02);
  EXPECT_FLOAT_EQ(picker->Y, 1);

  static_cast<PointerListener*>(picker)->OnDrag(At({50, -20}));
  // The handle moves even on the request that leaves the colour alone.
  EXPECT_EQ(Handle(), Vec2(50, -20));
  EXPECT_EQ(picker->CurrentColor, first) << "this request is skipped";
  static_cast<PointerListener*>(picker)->OnDrag(At({50, -50}));
  // X is the handle's x / 100 and Y is 1 + y / 100, so (50, -50) gives 0.5 and 0.5.
  EXPECT_FLOAT_EQ(picker->X, 0.5f);
  EXPECT_FLOAT_EQ(picker->Y, 0.5f);
  EXPECT_NEAR(picker->CurrentColor.b, 0.5f, 0.05) << "cyan half way down: dimmed";
  EXPECT_LT(picker->CurrentColor.r, 0.05f);
}

TEST_F(ColorPick, KeepsTheHandleWithinItsCircle) {
  PressAndDrag({0, 0}, {300, -400});
  // The drag is 500 long and is scaled back to 100 in the same direction: 300 / 5 = 60 and -400 /
  // 5 = -80.
  EXPECT_NEAR(Handle().x, 60, 1e-3);
  EXPECT_NEAR(Handle().y, -80, 1e-3);
  // Past the palette's edge the last pixel is read.
  EXPECT_FLOAT_EQ(picker->X, 0.6f);

  // (90, 90) is about 127 from the centre, beyond the 100 allowed. A drag out there is pulled in,
  // but a press is ignored.
  static_cast<PointerListener*>(picker)->OnPointerDown(At({90, 90}));
  EXPECT_NEAR(Handle().x, 60, 1e-3) << "a press outside the circle does not move it";
  PressAndDrag({0, 0}, {150, 0});
  EXPECT_FLOAT_EQ(picker->X, 1);
  EXPECT_NEAR(picker->CurrentColor.r, 1, 0.02) << "the right edge is red again";
}

}  // namespace
}  // namespace kolvar
