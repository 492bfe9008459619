/*
 * Checks the order in which components are created, enabled, started, disabled and destroyed, and
 * how events, delayed calls, sequences, scenes and node poses behave around it. Diarist writes a
 * line into a shared diary at each callback; a test acts, lets frames pass and compares the lines
 * written since the diary was last taken. Much of the expected order depends on what happens at
 * once and what waits for the next Step.
 */
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

WorldLocal<std::vector<std::string>> diary;

// Taking also empties the diary, so each comparison covers just what came after the one before.
std::vector<std::string> TakeDiary() { return std::exchange(*diary, {}); }

class Diarist : public Component {
 public:
  bool HidesOnEnable = false;
  Ref<Node> Watched;

  Sequence Count() {
    Note("one");
    co_await CountOn();
    Note("four");
  }
  // Switching the node off ends this sequence, yet the code runs on to the next co_await, so "hid"
  // is noted and "went on" is not.
  Sequence HideSelf() {
    GetNode()->SetActive(false);
    Note("hid");
    co_await NextFrame();
    Note("went on");
  }

  KOLVAR_FIELDS(HidesOnEnable, Optional(Watched))

 private:
  // It waits first on scaled time and then on real time, so the second wait passes even at scale
  // 0.
  Sequence CountOn() {
    co_await Seconds(0.1f);
    Note("two");
    co_await RealSeconds(0.1f);
    Note("three");
  }

  void Note(const std::string& what) { diary->push_back(GetNode()->Name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note(Watched ? "destroy, sees " + Watched->Name() : "destroy"); }
  void OnEnable() override {
    Note("enable");
    if (HidesOnEnable) GetNode()->SetActive(false);
  }
};
KOLVAR_COMPONENT(Diarist)

class LifeCycleTest : public WorldTest {
 protected:
  // The step gets creation, enabling and start over with, and their lines are dropped so that
  // tests begin with an empty diary.
  Diarist* Started() {
    auto* diarist = Node::Create("A")->Add<Diarist>();
    Step();
    TakeDiary();
    return diarist;
  }
};

TEST_F(LifeCycleTest, CreationsPrecedeStartsAndInactiveNodesWait) {
  Node* root = Build(R"({'name': 'A', 'Diarist': {}, 'children': [
      {'name': 'Off', 'active': false, 'Diarist': {}}, {'name': 'B', 'Diarist': {}}]})");
  Step(2);
  EXPECT_THAT(TakeDiary(),
              ElementsAre("A create", "A enable", "B create", "B enable", "A start", "B start"));

  Node* late = root->Find("Off");
  // The second true changes nothing. The node is off again before the step, so its start waits
  // until it is on during a frame, while creation is not repeated.
  for (bool active : {true, true, false}) late->SetActive(active);
  Step();
  late->SetActive(true);
  Step(2);
  EXPECT_THAT(TakeDiary(),
              ElementsAre("Off create", "Off enable", "Off disable", "Off enable", "Off start"));
}

TEST_F(LifeCycleTest, SwitchingOffFromInsideEnableLeavesTheRestUncreated) {
  Build(R"({'name': 'A', 'Diarist': {'HidesOnEnable': true},
            'children': [{'name': 'B', 'Diarist': {}}]})");
  Step();
  // B has no lines at all, because A went inactive before creation reached its child.
  EXPECT_THAT(TakeDiary(), ElementsAre("A create", "A enable", "A disable"));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheFrameAndEmptiesReferences) {
  Ref<Node> root =
      Build(R"({'name': 'A', 'children': [{'name': 'B', 'Diarist': {'Watched': 'A'}}]})");
  Ref<Diarist> diarist = root->GetBelow<Diarist>();
  Step();
  TakeDiary();
  // Destroying twice, or a child of a doomed node, must not lead to a second "destroy" line. Until
  // the step the reference still holds, and B can still read A's name while being destroyed.
  root->Destroy();
  root->Destroy();
  root->Find("B")->Destroy();
  EXPECT_TRUE(root);

  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("B disable", "B destroy, sees A"));
  // New nodes may take over the freed slots, and the old reference must stay empty instead of
  // finding one of them.
  for (int i = 0; i < 4; ++i) Node::Create("takes a freed slot");
  EXPECT_FALSE(root);
  EXPECT_THROW(diarist->GetNode(), EmptyReference);
}

TEST_F(LifeCycleTest, ListenersMayLeaveJoinAndDieDuringARaise) {
  Node* first = Node::Create("first");
  Node* second = Node::Create("second");
  Node* third = Node::Create("third");
  Event<int> event;
  std::vector<int> heard;
  event.Add(first, [&](int n) {
    heard.push_back(n);
    event.Remove(first);
    event.Remove(second);
    event.Add(third, [&](int m) { heard.push_back(300 + m); });
  });
  event.Add(second, [&](int n) { heard.push_back(200 + n); });
  // The first raise reaches "first" alone: "second" is removed before its turn, and "third" joins
  // too late for this round. The second raise gives 300 + 2, and the third finds no living
  // listener.
  event.Raise(1);
  event.Raise(2);
  third->Destroy();
  Step();
  event.Raise(3);
  EXPECT_THAT(heard, ElementsAre(1, 302));
}

TEST_F(LifeCycleTest, DelayedCallsStackCancelAndStandAtScaleZero) {
  Diarist* owner = Started();
  int calls = 0;
  owner->Delay("twice", 0.1f, [&] { ++calls; });
  owner->Delay("twice", 0.1f, [&] { ++calls; });
  owner->Delay("cancelled", 0.05f, [&] { calls += 10; });
  owner->Delay("orphaned", 1, [&] { calls += 100; });
  owner->CancelDelayed("cancelled");
  // An inactive node keeps its delayed calls; destroying it, further down, is what drops
  // "orphaned".
  owner->GetNode()->SetActive(false);

  Time::SetScale(0);
  Step(60);
  Time::SetScale(1);
  // At the test's frame length 0.1 seconds is six frames, so both calls are still due after five.
  // The 60 frames at scale 0 counted for nothing.
  Step(5);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 2);
  owner->GetNode()->Destroy();
  Step(120);
  EXPECT_EQ(calls, 2);
}

TEST_F(LifeCycleTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  Diarist* owner = Started();
  bool reached = false;
  // Watched was not set, so using it throws. The error is logged under the node and component
  // names, and the other delayed call still runs in the same frame.
  owner->Delay(0, [&] { owner->Watched->Destroy(); });
  owner->Delay(0, [&] { reached = true; });
  Step();
  EXPECT_TRUE(reached);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A@Diarist: used an empty reference")));
}

TEST_F(LifeCycleTest, SequencesNestAndKeepTheirOwnClocks) {
  Diarist* owner = Started();
  owner->Run(owner->Count());
  Step(5);
  EXPECT_THAT(TakeDiary(), ElementsAre("A one"));
  Step();
  Time::SetScale(0);
  Step(6);
  EXPECT_THAT(TakeDiary(), ElementsAre("A two", "A three", "A four"));
}

TEST_F(LifeCycleTest, SwitchingOffEndsSequencesEvenFromInsideOne) {
  Diarist* owner = Started();
  owner->Run(owner->Count());
  owner->Run(owner->HideSelf());
  owner->GetNode()->SetActive(true);
  StepSeconds(1);
  // Run starts a sequence at once, since "hid" comes before "enable" with no step between.
  // Switching on again revives neither sequence.
  EXPECT_THAT(TakeDiary(), ElementsAre("A one", "A disable", "A hid", "A enable"));
}

TEST_F(LifeCycleTest, ScenesLoadLaterAndSparePermanentNodes) {
  Content::Provide("scenes/test/First", ParseJson("[{'name': 'Kept'}, {'name': 'Dropped'}]"));
  Content::Provide("scenes/test/Extra", ParseJson("[{'name': 'Guest'}]"));
  Content::Provide("scenes/test/Second", ParseJson("[{'name': 'B', 'Diarist': {}}]"));
  SceneLoader::Load("First");
  SceneLoader::LoadAdditive("Extra");
  // Loads are only queued; the nodes appear at the next step.
  EXPECT_EQ(World::NodeCount(), 0);
  Step();
  EXPECT_TRUE(SceneLoader::IsOpen("Extra"));
  World::FindNode("Kept")->MakePermanent();

  SceneLoader::Load("Nowhere");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene \"Nowhere\"")));

  const Ref<SceneLoad> load = SceneLoader::LoadAsync("Second");
  // Holding activation leaves the old scene standing, with progress resting at 0.9. Once it is
  // allowed, one step brings in the new scene and removes the nodes not made permanent, including
  // the additive scene.
  load->may_activate = false;
  Step(5);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(World::FindNode("Dropped"));
  EXPECT_THAT(TakeDiary(), IsEmpty());

  load->may_activate = true;
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("B create", "B enable", "B start"));
  EXPECT_TRUE(World::FindNode("Kept"));
  EXPECT_FALSE(World::FindNode("Dropped") || SceneLoader::IsOpen("Extra"));
}

TEST_F(LifeCycleTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
  Node* car = Build("{'position': [5, 0, 1], 'rotation': [0, 90, 0], 'scale': 2}");
  EXPECT_LT(glm::distance(car->Forward(), Vec3(1, 0, 0)), 1e-6f);
  EXPECT_LT(glm::distance(car->Right(), Vec3(0, 0, -1)), 1e-6f);

  Node* part = Build("{'position': [7, 1, 1], 'rotation': [-20, 130, 40]}");
  EXPECT_EQ(part->Euler(), Vec3(340, 130, 40));
  part->SetParent(car);
  // The part is 2 ahead of the car and 1 above it. Divided by the scale of 2 this is z = 1 and y =
  // 0.5, and the yaw is 130 - 90 = 40.
  EXPECT_LT(glm::distance(part->LocalPosition(), Vec3(0, 0.5f, 1)), 1e-5f);
  EXPECT_LT(glm::distance(part->LocalEuler(), Vec3(340, 40, 40)), 1e-3f);
  car->SetX(6);
  EXPECT_NEAR(part->Position().x, 8, 1e-5f);
}

}  // namespace
}  // namespace kolvar
