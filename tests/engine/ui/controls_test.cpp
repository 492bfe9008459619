/*
 * Checks buttons, drag areas, lists, sliders, tabs and text fields by feeding them fingers, keys
 * and text. Input is queued and takes effect in a later Step, so the order of queueing, stepping
 * and comparing matters. Content binds its events to Ear, which appends them to one list, and
 * Heard runs a frame and hands over what has gathered there.
 */
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// It outlives a single test, so the fixture empties it when it is constructed.
std::vector<std::string> heard;

/// Notes what content binds to it, and the drags of the control on its node.
class Ear : public Component, public PointerListener {
 public:
  void Hear(std::string what) { heard.push_back(std::move(what)); }
  void OnBeginDrag(const Pointer&) override { Hear("begin"); }
  void OnDrag(const Pointer& pointer) override {
    Hear(Format("drag {}", RoundToInt(pointer.delta.y)));
  }
  void OnEndDrag(const Pointer&) override { Hear("end"); }

  KOLVAR_OPERATIONS(Hear)
};

KOLVAR_COMPONENT(Ear)

/// A button that reports as "NAME down", "NAME up" and "NAME click".
std::string Pedal(const std::string& name, const std::string& anchor, const std::string& key) {
  // For Gas and "down" this gives 'down': '.@Ear::Hear(Gas down)', with a comma at the end so that
  // the entries can be joined.
  const auto report = [&](const std::string& what) {
    return "'" + what + "': '.@Ear::Hear(" + name + " " + what + ")', ";
  };
  return "{'name': '" + name + "', 'Ear': {}, 'Rect': {'size': 100, 'anchor': '" + anchor +
         "'}, 'Button': {" + report("down") + report("up") + report("click") + "'key': " + key +
         "}}";
}

class ControlsTest : public InterfaceTest {
 protected:
  ControlsTest() { heard.clear(); }

  /// Runs a frame, and gives what was heard since the last time.
  std::vector<std::string> Heard() {
    Step();
    return std::exchange(heard, {});
  }

  // The press and the first move fall into the same frame. The release is queued but not stepped,
  // so the finger still counts as down until the caller's next Step or Heard.
  void Drag(Vec2 from, Vec2 by, int frames = 1) {
    input_.QueueFingerDown(0, from);
    for (int frame = 1; frame <= frames; ++frame) {
      input_.QueueFingerMove(0, from + by * (float(frame) / float(frames)));
      Step();
    }
    input_.QueueFingerUp(0, from + by);
  }
  void Tap(std::string_view name) { Drag(CentreOf(name), {0, 0}); }
  // Both events are queued together, so a control has to notice a key that goes down and up within
  // one frame.
  void Strike(Key key) {
    input_.QueueKeyDown(key);
    input_.QueueKeyUp(key);
  }

  Input& input_ = Input::Get();
};

TEST_F(ControlsTest, AClickNeedsTheReleaseOnTheControlButUpAlwaysComes) {
  Show(Pedal("Gas", "right", "null"));
  Time::SetScale(0);
  Tap("Gas");
  EXPECT_THAT(Heard(), ElementsAre("Gas down", "Gas up", "Gas click"));

  // The finger ends 300 to the left, off the button, so the release gives "up" without "click".
  Drag(CentreOf("Gas"), {-300, 0});
  EXPECT_THAT(Heard(), ElementsAre("Gas down", "Gas up"));

  Tap("Gas");
  // The release is still waiting when the button goes, so "up" comes but no click. Further down
  // the button is destroyed in the same state, and the pointer must not stay held.
  Named("Gas").SetActive(false);
  EXPECT_THAT(Heard(), ElementsAre("Gas down", "Gas up"));

  Named("Gas").SetActive(true);
  Tap("Gas");
  Named("Gas").Destroy();
  Step(2);
  EXPECT_FALSE(input_.PointerHeld());
}

TEST_F(ControlsTest, WhatKeepsAFingerFromAControlKeepsItsKeyFromItToo) {
  const std::string gas = Pedal("Gas", "right", "'D'");
  // The flag tells whether Gas can be reached. It is out of reach under a blocking image, on a
  // disabled canvas, in a group that is not interactable, or outside a mask. Images that do not
  // block, text, a group of opacity 0 and a canvas of lower order leave it free.
  const std::pair<std::string, bool> cases[] = {
      {gas + ", {'Image': {}}", false},
      {gas + ", {'Image': {'blocks': false}}, {'Text': {'text': 'x'}}", true},
      {gas + ", {'Group': {'opacity': 0}, 'children': [{'Image': {}}]}", true},
      {gas + ", {'Canvas': {'order': -1}, 'Image': {}}", true},
      {"{'Canvas': {'enabled': false}, 'children': [" + gas + "]}", false},
      {"{'Group': {'interactable': false}, 'children': [" + gas + "]}", false},
      {"{'Mask': {}, 'Rect': {'size': 9}, 'children': [{'position': [300, 0], 'children': [" + gas +
           "]}]}",
       false},
  };
  for (const auto& [children, reachable] : cases) {
    Show(children);
    Tap("Gas");
    // Tap has left its release in the queue, so the finger is still held here.
    EXPECT_TRUE(input_.PointerHeld()) << "the raw state is there whatever covers the screen";
    EXPECT_EQ(Heard().size(), reachable ? 3u : 0u) << children;
    Strike(Key::D);
    EXPECT_EQ(Heard().size(), reachable ? 3u : 0u) << children;
    // This keeps the controls of one case from answering in the next.
    canvas_->SetActive(false);
  }
}

TEST_F(ControlsTest, PermanentCanvasesLieAboveLaterOnes) {
  Node* curtain = Build("{'Canvas': {}, 'Image': {}}");
  Show(Pedal("Gas", "right", "null"));
  EXPECT_EQ(HitTest(CentreOf("Gas")), &Named("Gas"));
  curtain->MakePermanent();
  EXPECT_EQ(HitTest(CentreOf("Gas")), curtain);
}

TEST_F(ControlsTest, FingersAndKeysWorkTogetherAndLosingFocusReleasesThemAll) {
  Show("{'Ear': {}, 'PointerArea': {'swipe_down_key': 'S'}}, " +
       Pedal("Gas", "right", "['D', 'Right']") + ", " + Pedal("Brake", "left", "null"));
  // Two keys of the same button give one "down", and letting go of D gives no "up" because Right
  // still holds it.
  input_.QueueKeyDown(Key::D);
  input_.QueueKeyDown(Key::Right);
  input_.QueueFingerDown(1, CentreOf("Brake"));
  // The finger travels 80 in two frames, hence two drags of 40, while finger 1 stays on Brake.
  Drag({640, 300}, {0, 80}, 2);
  EXPECT_THAT(Heard(), ElementsAre("Gas down", "Brake down", "begin", "drag 40", "drag 40", "end"));

  input_.QueueKeyUp(Key::D);
  Strike(Key::S);
  EXPECT_THAT(Heard(), ElementsAre("begin", "drag -160", "end"));

  // Losing focus lets go of the key and the finger alike, and the key's own release afterwards
  // must not be reported again.
  input_.QueueFocus(false);
  EXPECT_THAT(Heard(), testing::UnorderedElementsAre("Gas up", "Brake up"));
  EXPECT_FALSE(input_.KeyHeld(Key::Right));
  input_.QueueKeyUp(Key::Right);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ControlsTest, OneEscapeClosesOnlyTheFrontPage) {
  Show(R"({'name': 'Page${i}', 'repeat': 2, 'use': 'ui/dialog',
           'close': 'Page${i}@Node::SetActive(false)'})");
  Strike(Key::Escape);
  Step();
  EXPECT_TRUE(IsShown(Named("Page0")));
  // Page1 comes later and lies in front, so the one key press is used up there and does not reach
  // Page0.
  EXPECT_FALSE(IsShown(Named("Page1")));
}

TEST_F(ControlsTest, AListTakesADragOverFromItsButtonGlidesAndStopsAtItsEnds) {
  Show(
      "{'name': 'List', 'use': 'ui/list', 'spacing': 0, 'anchor': 'center', 'size': 300, "
      "'children': [" +
      Pedal("First", "center", "null") +
      ", {'name': 'Item${i}', 'repeat': 9, 'Rect': {'size': 100}}]}");
  ScrollList& list = *Named("List").Get<ScrollList>();
  // A move of 4 is small enough to remain a click. The drag of 60 below is taken over by the list,
  // so the button gets its "up" without a click.
  Drag(CentreOf("First"), {0, 4});
  EXPECT_THAT(Heard(), ElementsAre("First down", "First up", "First click"));

  Drag(CentreOf("First"), {0, 60}, 4);
  EXPECT_FLOAT_EQ(list.content->Offset().y, 60);
  EXPECT_THAT(Heard(), ElementsAre("First down", "First up"));
  StepSeconds(3);
  EXPECT_GT(list.content->Offset().y, 120);
  EXPECT_EQ(list.velocity, Vec2(0));
  EXPECT_FALSE(IsShown(Named("First")));

  input_.QueueWheel(CentreOf("List"), -50);
  Step();
  // Ten rows of 100 in a list of 300 leave 1000 - 300 = 700 to scroll, and the wheel stops there.
  EXPECT_FLOAT_EQ(list.content->Offset().y, 700);
  list.Reveal(Named("Item0"));
  // Item0 begins 100 down, after First, and the list moves just far enough to show it from its
  // top.
  EXPECT_FLOAT_EQ(list.content->Offset().y, 100);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerClampsAndReportsEveryChange) {
  Show(
      "{'name': 'Volume', 'use': 'ui/slider', 'size': [246, 56], 'Slider': {'min': -80, 'max': 0, "
      "'value': -80}}");
  Slider& slider = *Named("Volume").Get<Slider>();
  std::vector<float> values;
  slider.Changed.Add(&slider, [&](float value) { values.push_back(value); });
  Drag(CentreOf("Volume"), {-50, 200});
  Step();
  EXPECT_EQ(CentreOf("Handle"), Vec2(590, 360));
  slider.SetValue(7);
  slider.SetValue(9);
  // Pressing the middle gives -40. The handle has 200 of the 246 to travel, so 50 to the left is
  // 80 * 50 / 200 = 20 less. 7 is clamped to 0, and 9 clamps to the same value and is not
  // reported.
  EXPECT_THAT(values, ElementsAre(-40, -60, 0));
}

TEST_F(ControlsTest, OneTabOfAGroupIsOn) {
  Show(R"({'Row': {}, 'children': [{'name': 'A', 'use': 'ui/tab', 'on': true},
                                   {'name': 'B', 'use': 'ui/tab'}]})");
  // The second round taps a tab that is already on, which must not switch it off.
  for (int taps = 0; taps < 2; ++taps) {
    Tap("B");
    Step();
    EXPECT_FALSE(IsShown(*Named("A").Find("Chosen")));
    EXPECT_TRUE(IsShown(*Named("B").Find("Chosen")));
  }
}

TEST_F(ControlsTest, TypingCountsCharactersPastesAndPressesNothing) {
  Show("{'name': 'Name', 'use': 'ui/input', 'max_length': 5}, " + Pedal("Gas", "right", "'D'"));
  const InputField& field = *Named("Name").Get<InputField>();
  // The field has no focus yet, so this text goes nowhere.
  input_.QueueText("lost");
  Tap("Name");
  input_.QueueText("علی");
  Strike(Key::D);
  // Backspace takes off one letter, not one byte of its UTF-8 form.
  Strike(Key::Backspace);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(field.Value(), "عل");

  input_.SetClipboard("a\n\xff漢bcdef");
  input_.QueueKeyDown(Key::LeftControl);
  Strike(Key::V);
  Step();
  // The two letters leave room for three of the five. The newline, the invalid byte and the
  // Chinese character are left out without using up a place.
  EXPECT_EQ(field.Value(), "علabc");

  EXPECT_TRUE(input_.WantsText());
  canvas_->Get<Canvas>()->SetEnabled(false);
  Step();
  EXPECT_FALSE(input_.WantsText());
}

}  // namespace
}  // namespace kolvar
