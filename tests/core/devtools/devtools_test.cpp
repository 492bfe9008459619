/*
 * Tries small development tools on little worlds: a Huffman coder, a camera rig driven by sliders,
 * an on-screen log and a component that lists meshes. The worlds are written as JSON in which
 * components refer to each other by node name; a test then steps frames, moves a slider or logs a
 * line and reads the resulting text. The coder is reached through static calls and adds to what it
 * has already counted, so its tests count on starting from an empty tree.
 */
#include "core/devtools/camera_helper.h"
#include "core/devtools/dev_rigs.h"
#include "core/devtools/huffman_test.h"
#include "core/devtools/log_console.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using HuffmanTest::HuffmanTree;

class HuffmanTreeTest : public WorldTest {};

TEST_F(HuffmanTreeTest, TheRarerOfTwoCharactersGoesLeft) {
  // One a and three b make a root of 4. The left branch is the bit false, so the rarer a is
  // encoded as false and b as true.
  HuffmanTree::Build("abbb");
  ASSERT_TRUE(HuffmanTree::Root());
  EXPECT_EQ(HuffmanTree::Root()->Frequency, 4);
  EXPECT_EQ(HuffmanTree::Encode("a"), std::vector<bool>{false});
  EXPECT_EQ(HuffmanTree::Encode("b"), std::vector<bool>{true});
}

TEST_F(HuffmanTreeTest, EncodedTextDecodesBackAndPartialBitsAreDropped) {
  const std::string text = "سلام، کلوار! salam";
  HuffmanTree::Build(text);
  std::vector<bool> bits = HuffmanTree::Encode(text);
  EXPECT_EQ(HuffmanTree::Decode(bits), text);
  // No code is the start of another, so the final m, one bit short, matches nothing and is
  // dropped, while the letters before it are still whole.
  bits.pop_back();
  EXPECT_EQ(HuffmanTree::Decode(bits), "سلام، کلوار! sala");
}

TEST_F(HuffmanTreeTest, OneRepeatedCharacterMakesNoTree) {
  // A tree grows by merging two nodes. A single distinct character leaves nothing to merge, so
  // Root stays null and Encode has no code to give.
  HuffmanTree::Build("zzzz");
  EXPECT_FALSE(HuffmanTree::Root());
  EXPECT_THROW(HuffmanTree::Encode("z"), std::runtime_error);
}

TEST_F(HuffmanTreeTest, ASecondBuildCountsOnTopOfTheFirst) {
  HuffmanTree::Build("ab");
  HuffmanTree::Build("ab");
  // The first tree's root is merged with the second build's leaves.
  EXPECT_EQ(HuffmanTree::Root()->Frequency, 2 + 2 + 2);
  // The tree now holds the old root beside new leaves for the same characters, so this checks that
  // Encode and Decode still agree.
  EXPECT_EQ(HuffmanTree::Decode(HuffmanTree::Encode("ba")), "ba");
}

// Builds the rig the helper works on: Rig is moved, Turn inside it is rotated, and Eye inside that
// holds the camera. Each slider names the CameraHelper method it calls on change, so setting a
// slider's value from a test runs the helper.
class CameraHelperTest : public WorldTest {
 protected:
  CameraHelperTest() {
    Build(R"({'name': 'Tool', 'children': [
      {'name': 'Rig', 'children': [{'name': 'Turn', 'children': [{'name': 'Eye', 'Camera': {}}]}]},
      {'name': 'Ui', 'Canvas': {}, 'children': [
        {'name': 'Panel', 'children': [
          {'name': 'Type', 'Text': {}}, {'name': 'Size', 'Text': {}}, {'name': 'X', 'Text': {}},
          {'name': 'Y', 'Text': {}}, {'name': 'Z', 'Text': {}}, {'name': 'RY', 'Text': {}},
          {'name': 'RX', 'Text': {}},
          {'name': 'SizeS', 'Slider': {'change': '@CameraHelper::ChangeSize'}},
          {'name': 'XS', 'Slider': {'min': -20, 'max': 20, 'change': '@CameraHelper::ChangeX'}},
          {'name': 'YS', 'Slider': {'min': -20, 'max': 20, 'change': '@CameraHelper::ChangeY'}},
          {'name': 'ZS', 'Slider': {'min': -20, 'max': 20, 'change': '@CameraHelper::ChangeZ'}},
          {'name': 'RYS', 'Slider': {'max': 360, 'change': '@CameraHelper::ChangeRotY'}},
          {'name': 'RXS', 'Slider': {'max': 360, 'change': '@CameraHelper::ChangeRotX'}}]}]},
      {'name': 'Helper', 'CameraHelper': {'_Camera': 'Eye', 'ParentOfCamera': 'Rig',
        'ParentOfCameraR': 'Turn', 'TypeText': 'Type', 'SizeText': 'Size', 'PosXText': 'X',
        'PosYText': 'Y', 'PosZText': 'Z', 'RotYText': 'RY', 'RotXText': 'RX',
        'SizeSlider': 'SizeS', 'PosXSSlider': 'XS', 'PosYSSlider': 'YS', 'PosZSSlider': 'ZS',
        'RotYSlider': 'RYS', 'RotXSlider': 'RXS', 'AllObj': 'Panel'}}]})");
    // One frame runs first, so that the tests find the labels and slider limits filled in.
    Step();
    helper_ = World::FindAll<CameraHelper>().at(0);
  }

  Slider& SliderNamed(std::string_view name) { return *World::FindNode(name)->Get<Slider>(); }

  CameraHelper* helper_ = nullptr;
};

TEST_F(CameraHelperTest, SizeSliderFollowsTheProjection) {
  ASSERT_TRUE(helper_);
  Slider& size = SliderNamed("SizeS");
  EXPECT_EQ(helper_->TypeText->text, "Perspective");
  EXPECT_EQ(helper_->SizeText->text, "60.0");
  EXPECT_EQ(size.max, 100);
  // Switching the projection changes the slider's limits as well as its value: 60 of at most 100
  // becomes 5 between 1 and 15.
  helper_->OnClickChangeType();
  EXPECT_TRUE(helper_->_Camera->orthographic);
  EXPECT_EQ(helper_->TypeText->text, "Orthographic");
  EXPECT_EQ(size.min, 1);
  EXPECT_EQ(size.max, 15);
  EXPECT_EQ(size.Value(), 5);
  size.SetValue(12.25f);
  EXPECT_EQ(helper_->_Camera->orthographic_size, 12.25f);
  // 12.25 is exact in binary and lies midway between two tenths, so printing one decimal rounds to
  // the even digit and gives 12.2, not 12.3.
  EXPECT_EQ(helper_->SizeText->text, "12.2");
}

TEST_F(CameraHelperTest, RotationMovesOnlyPastATenthOfADegree) {
  ASSERT_TRUE(helper_);
  Slider& turn = SliderNamed("RYS");
  // 0.05 is under the tenth of a degree that a turn must exceed, so the node stays at 0; the step
  // to 30 is far over it.
  turn.SetValue(0.05f);
  EXPECT_FLOAT_EQ(helper_->ParentOfCameraR->LocalEuler().y, 0);
  turn.SetValue(30);
  EXPECT_NEAR(helper_->ParentOfCameraR->LocalEuler().y, 30, 1e-3);
  SliderNamed("XS").SetValue(-4);
  EXPECT_FLOAT_EQ(helper_->ParentOfCamera->LocalPosition().x, -4);
  EXPECT_EQ(helper_->PosXText->text, "-4.0");
}

class LogConsoleTest : public WorldTest {};

TEST_F(LogConsoleTest, KeepsTheLatestLinesWhetherShownOrNot) {
  Build(R"({'name': 'Console', 'LogConsole': {'Panel': 'Panel', 'Lines': 'Panel/Lines',
    'MaxLines': 2}, 'children': [{'name': 'Panel', 'active': false,
    'children': [{'name': 'Lines', 'Text': {}}]}]})");
  LogConsole& console = *LogConsole::Instance;
  Log::Info("one");
  Log::Warning("two <b>");
  Log::Info("three");
  // With room for two lines the first is gone. The opening bracket in the logged text is left out,
  // so the text cannot start a tag of its own; the tags that remain are the console's colours,
  // which differ between a warning and a plain line.
  EXPECT_EQ(console.Lines->text, "<color=#ffc21a>two b></color>\n<color=#fff4dc>three</color>");
  EXPECT_FALSE(console.IsShown());
  console.Toggle();
  EXPECT_TRUE(console.IsShown());
}

using MeshListTest = WorldTest;

TEST_F(MeshListTest, SaysHelloThenNamesEveryMeshUnderItALine) {
  Build(R"({'name': 'Figure', 'Test': {}, 'MeshRenderer': {'mesh': 'builtin/cube'}, 'children': [
    {'name': 'Arm', 'active': false, 'MeshRenderer': {'mesh': 'builtin/cube'}},
    {'name': 'Empty', 'MeshRenderer': {}},
    {'name': 'Lamp', 'children': [{'name': 'Bulb', 'MeshRenderer': {'mesh': 'builtin/quad'}}]}]})");
  EXPECT_TRUE(TakeWarnings().empty()) << "nothing before the scene starts";
  Step();
  // The greeting is one warning and the whole list another, with a line break after each name.
  // Lamp has no renderer, yet its child Bulb is still reached.
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre("hello", "Figure\nArm\nBulb\n"))
      << "a hidden piece is listed, a renderer with nothing to draw is not";
}

}  // namespace
}  // namespace kolvar
