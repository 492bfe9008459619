/*
 * Builds node trees from JSON text and inspects the objects and error messages that result. Gadget
 * and WiredGadget are components that exist only to be filled in by that text, with fields
 * covering enums, references, lists, templates and actions. The fixture provides two templates
 * before each test body runs, one usable and one that uses itself. The tests then cover building
 * from a template, copying live nodes, and the wording of errors.
 */
#include "engine/content/register.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Gadget : public Component {
 public:
  // Content gives the enumerator's name, not its number. The gap between 0 and 7 means a position
  // in the list cannot stand in for the value.
  enum class Mood { Calm, Cross = 7 };
  struct Link {
    Ref<Node> To;
    int Weight = 1;
    KOLVAR_FIELDS(To, Weight)
  };

  Mood CurrentMood = Mood::Calm;
  std::string Label;
  Ref<Node> Lamp;
  std::vector<Ref<Node>> Seats;
  std::vector<Link> Links;
  Template<Gadget> Spare;
  Action Click;
  int pokes = 0;

  void Poke(int times) { pokes += times; }
  void Soothe() { CurrentMood = Mood::Calm; }

  // A plain Ref must be given in the content, as Link::To and WiredGadget::Partner show, so Lamp
  // is wrapped in Optional to let `'Gadget': {}` build.
  KOLVAR_FIELDS(CurrentMood, Label, Optional(Lamp), Seats, Links, Optional(Spare), Click)
  KOLVAR_OPERATIONS(Poke, Soothe)
};
KOLVAR_COMPONENT(Gadget)

class WiredGadget : public Gadget {
 public:
  Ref<Gadget> Partner;
  KOLVAR_FIELDS(Partner)
};
KOLVAR_COMPONENT(WiredGadget, Gadget)

class LoadingTest : public WorldTest {
 protected:
  LoadingTest() {
    // With label 'red' the Label becomes "a red box"; with the default it is "a plain box". Lid is
    // built only when that parameter is true, and Inside receives the children given by whoever
    // uses the template. Click names Box, and must still reach the root after a user has renamed
    // it to Second.
    Content::Provide("templates/test/box", ParseJson(R"({
      'params': {'label': 'plain', 'lid': false}, 'name': 'Box',
      'Gadget': {'Label': 'a ${label} box', 'Lamp': 'Lamp', 'Links': [{'To': 'Lamp'}]},
      'children': [{'name': 'Lamp', 'Gadget': {'Click': 'Box@Gadget::Poke(2)'}},
                   {'name': 'Lid', 'if': '$lid'}, {'name': 'Inside', 'slot': true}]})"));
    Content::Provide("templates/test/loop", ParseJson("{'children': [{'use': 'test/loop'}]}"));
  }
};

TEST_F(LoadingTest, TemplatesTakeParametersOverridesAndChildren) {
  // The three repeats become Seat0, Seat1 and Seat2 at x = 0, 2 and 4. 'Seat*' collects them in
  // that order, which is why Seats[2] stands at (4, 0, 0).
  Node* root = Build(R"({'children': [
      {'name': 'First', 'use': 'test/box'},
      {'name': 'Second', 'use': 'test/box', 'label': 'red', 'lid': true,
       'Gadget': {'CurrentMood': 'Cross', 'Seats': 'Seat*'}, 'with': {'Lamp': {'active': false}},
       'children': [{'name': 'Seat${i}', 'repeat': 3, 'step': [2, 0]}]}]})");
  const auto* second = root->Find("Second")->Get<Gadget>();
  EXPECT_EQ(second->Label, "a red box");
  EXPECT_EQ(second->CurrentMood, Gadget::Mood::Cross);
  EXPECT_EQ(second->Lamp, root->Find("Second/Lamp"));
  EXPECT_FALSE(second->Lamp->IsActive());
  EXPECT_TRUE(root->Find("Second/Lid") && !root->Find("First/Lid"));
  ASSERT_EQ(second->Seats.size(), 3u);
  EXPECT_EQ(second->Seats[2], root->Find("Second/Inside/Seat2"));
  EXPECT_EQ(second->Seats[2]->Position(), Vec3(4, 0, 0));

  second->Lamp->Get<Gadget>()->Click.Invoke();
  EXPECT_EQ(second->pokes, 2);
}

TEST_F(LoadingTest, ACopyPointsIntoItselfAndLeavesOuterReferences) {
  const Template<Gadget> box("test/box");
  EXPECT_EQ(box->Label, "a plain box");
  // Reading fields through the template must not put any node into the world.
  EXPECT_EQ(World::NodeCount(), 0);

  // The parent stands at x = 10, yet the copy's lamp is expected at exactly (1, 2, 3), so the
  // position passed in is a world position.
  Gadget* copy = box.Instantiate({1, 2, 3}, kNoRotation, Build("{'position': [10, 0, 0]}"));
  Node* lamp = copy->GetNode()->Find("Lamp");
  EXPECT_EQ(lamp->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(copy->Links.at(0).To, lamp);
  lamp->Get<Gadget>()->Click.Invoke();
  EXPECT_EQ(copy->pokes, 2);
  EXPECT_EQ(box->pokes, 0);

  // Partner points outside the copied Row, so the copy must keep the original Outer. References
  // inside the copied part, such as Links and Click above, move to the copy instead.
  Node* outer = Build(R"({'name': 'Outer', 'Gadget': {}, 'children': [
      {'name': 'Row', 'WiredGadget': {'Partner': 'Outer', 'Label': 'inherited'}}]})");
  const auto* row = Instantiate(*outer->Find("Row"))->Get<WiredGadget>();
  EXPECT_EQ(row->Partner, outer->Get<Gadget>());
  EXPECT_EQ(row->Label, "inherited");
}

TEST_F(LoadingTest, EachMistakeNamesFileNodeAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {"'Gizmo': {}", "Gizmo: there is no such class"},
      {"'Gadget': {'Lable': 'x'}", "Gadget: Lable: there is no such field"},
      {"'Gadget': {'CurrentMood': 'Glad'}", "Gadget: CurrentMood: expected one of Calm, Cross"},
      {"'Gadget': {'Lamp': 'Lump'}", "Gadget: Lamp: there is no node \"Lump\""},
      {"'Gadget': {'Lamp': 'Twin'}, 'children': [{'name': 'Twin', 'repeat': 2}]",
       "Gadget: Lamp: \"Twin\" could be"},
      {"'Gadget': {'Links': [{'Weight': 2}]}", "Gadget: Links: item 0: To: is required"},
      {"'WiredGadget': {}", "WiredGadget: Partner: is required"},
      {"'Gadget': {'Click': '@Gadget::Prod'}", "Gadget: Click: Gadget has no operation Prod"},
      {"'Gadget': {'Click': '@Gadget::Poke(x)'}", "Gadget: Click: expected a whole number"},
      {"'Gadget': {'Spare': 'test/none'}", "Gadget: Spare: there is no templates/test/none"},
      {"'Gadget': {'Spare': 'test/loop'}", "Gadget: Spare: templates/test/loop.yaml"},
      {"'layer': 'Attic'", "layer: engine.yaml lists no layer"},
  };
  for (const auto& [content, problem] : cases) {
    // Each snippet is spliced in among the keys of Bad, so it may add children as well as
    // components. ElementsAre with one matcher also demands that a mistake gives a single error,
    // without follow-ups.
    Build(Format("{{'name': 'Root', 'children': [{{'name': 'Bad', {}}}]}}", content));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Format("test.yaml: Root/Bad: {}", problem))));
  }
}

}  // namespace
}  // namespace kolvar
