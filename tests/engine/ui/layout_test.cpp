/*
 * Builds small canvases from text and compares the screen boxes of named nodes with edges worked
 * out by hand. Expected numbers are pixels counted from the bottom left, on a screen of 1280 by
 * 720 until a test sets another size. After a change to the screen, a position or an active state,
 * a Step runs before the edges are read again.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/rect.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsPlaceABox) {
  // Insets go left, top, right, bottom, but edges go left, bottom, right, top: [1, 2, 3, 4] gives
  // 1, 4, 1280 - 3 = 1277 and 720 - 2 = 718.
  const std::pair<std::string, std::array<int, 4>> cases[] = {
      {"'size': [200, 60]", {540, 330, 740, 390}},
      {"'anchor': 'top-right', 'size': [200, 60], 'inset': [20, 10]", {1060, 650, 1260, 710}},
      {"'anchor': 'fill', 'inset': [1, 2, 3, 4]", {1, 4, 1277, 718}},
      {"'anchor': 'fill-bottom', 'size': 50, 'inset': [40, 0]", {40, 0, 1240, 50}},
      {"'anchor': [0.5, 0, 1, 0.5]", {640, 0, 1280, 360}},
      {"'pivot': 'bottom-left', 'size': 100", {640, 360, 740, 460}},
  };
  for (const auto& [fields, edges] : cases) {
    Show("{'name': 'Box', 'Rect': {" + fields + "}}");
    EXPECT_EQ(EdgesOf("Box"), edges) << fields;
  }
}

TEST_F(LayoutTest, OtherScreenShapesAddRoomAndWorldPositionsArePixels) {
  Show("{'name': 'Box', 'position': [-10, 0], 'Rect': {'anchor': 'top-right', 'size': 100}}");
  Screen::SetSize(2340, 1080);
  Step();
  // The canvas scales by the smaller of width / 1280 and height / 720, here 1.5: the box is 150
  // wide and its offset of -10 becomes 15, so it ends at 2340 - 15 = 2325.
  EXPECT_THAT(EdgesOf("Box"), ElementsAre(2175, 930, 2325, 1080));
  Screen::SetSize(1024, 768);
  Step();
  // Now the width decides: 1024 / 1280 = 0.8.
  EXPECT_THAT(EdgesOf("Box"), ElementsAre(936, 688, 1016, 768));

  Named("Box").SetPosition({100, 200, 0});
  Step();
  EXPECT_THAT(EdgesOf("Box"), ElementsAre(60, 160, 140, 240));
}

TEST_F(LayoutTest, PositionsHoldFromTheMomentOfCreationEvenWhileHidden) {
  // Built without Show, so no step has run when the positions are read.
  canvas_ = Build(R"({'Canvas': {}, 'children': [
      {'name': 'Seat', 'active': false, 'Rect': {'anchor': 'top-left', 'size': 100}}]})");
  EXPECT_EQ(Named("Seat").Position(), Vec3(50, 670, 0));
  const Node* late = Build("{'Rect': {'anchor': 'bottom', 'size': 40}}", canvas_);
  EXPECT_EQ(late->Position(), Vec3(640, 20, 0));
}

TEST_F(LayoutTest, ARowReadsFromTheRightSkipsHiddenChildrenAndSharesSpareRoom) {
  Show(R"({'name': 'Row', 'Rect': {'anchor': 'fill-bottom'}, 'Row': {'spacing': 10, 'padding': 5},
           'children': [{'name': 'A', 'Rect': {'size': [100, 40]}},
                        {'name': 'B', 'active': false, 'Rect': {'size': 300}},
                        {'name': 'C', 'Rect': {'anchor': 'fill'}},
                        {'name': 'D', 'Rect': {'anchor': 'top', 'size': 20}}]})");
  EXPECT_THAT(EdgesOf("Row"), ElementsAre(0, 0, 1280, 50));
  EXPECT_THAT(EdgesOf("A"), ElementsAre(1175, 5, 1275, 45));
  // C takes what is left: 1280 less 10 of padding, two gaps of 10, and 100 and 20 for its
  // neighbours is 1130. Hidden B costs neither width nor a gap.
  EXPECT_THAT(EdgesOf("C"), ElementsAre(35, 5, 1165, 45));
  EXPECT_THAT(EdgesOf("D"), ElementsAre(5, 25, 25, 45));
}

TEST_F(LayoutTest, AGridGrowsDownwardsWithItsActiveChildren) {
  Show(R"({'name': 'Grid', 'Rect': {'anchor': 'top-left', 'size': [210, 0], 'fit': 'Height'},
           'Grid': {'cell': [100, 50], 'spacing': 10},
           'children': [{'name': 'Cell${i}', 'repeat': 5}]})");
  // Two cells and a gap fill the 210, so five cells need three rows: 3 * 50 + 2 * 10 = 170, and
  // 720 - 170 = 550.
  EXPECT_THAT(EdgesOf("Grid"), ElementsAre(0, 550, 210, 720));
  EXPECT_THAT(EdgesOf("Cell2"), ElementsAre(110, 610, 210, 660));
  Named("Cell0").SetActive(false);
  Step();
  EXPECT_THAT(EdgesOf("Grid"), ElementsAre(0, 610, 210, 720));
  // Rows fill from the right, so with Cell0 hidden Cell2 moves up to the left place of the first
  // row.
  EXPECT_THAT(EdgesOf("Cell2"), ElementsAre(0, 670, 100, 720));
}

TEST_F(LayoutTest, ALongLabelStaysInsideItsButton) {
  Show(R"({'name': 'Go', 'use': 'ui/button', 'icon': 'ui/icons/play',
           'label': 'a label far too long for it'})");
  EXPECT_GE(EdgesOf("Label")[0], EdgesOf("Go")[0]);
  EXPECT_LE(EdgesOf("Label")[2], EdgesOf("Icon")[0]);
  EXPECT_LE(EdgesOf("Icon")[2], EdgesOf("Go")[2]);
}

TEST_F(LayoutTest, MistakesInContentAreNamed) {
  Show(R"({'Rect': {'anchor': 'north'}, 'Button': {'key': 'Hyper'}, 'Text': {'text': '漢'}})");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("north"), testing::HasSubstr("Hyper"),
                                        testing::HasSubstr("the fonts lack")));
}

}  // namespace
}  // namespace kolvar
