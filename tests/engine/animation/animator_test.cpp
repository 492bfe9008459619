/*
 * Runs Animator on a small doll whose animation is written as JSON in each test. States advance
 * with time, move by transitions on parameters or on their end, drive fields and nodes through
 * tracks, and call component operations as events. The tests set parameters, step the world, then
 * read the current state, the arm's pose and the cues recorded by Puppet. They also cover layers,
 * copies, switching nodes off and errors at load.
 */
#include "engine/animation/animator.h"

#include "engine/content/register.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A target for tracks and events. Tracks reach tint and face because they are listed as fields,
// and events reach Cue and Leave because they are listed as operations.
class Puppet : public Component {
 public:
  Color tint;
  std::string face = "calm";
  std::vector<int> cues;

  void Cue(int number) { cues.push_back(number); }
  // Switches off the animated node itself, from within one of its events.
  void Leave() { GetNode()->SetActive(false); }

  KOLVAR_FIELDS(tint, face)
  KOLVAR_OPERATIONS(Cue, Leave)
};
KOLVAR_COMPONENT(Puppet)

class AnimatorTest : public WorldTest {
 protected:
  // Builds a fresh doll and points the members at it; a doll from an earlier call is no longer
  // reached through them. more_fields goes inside the Animator's braces, so it has to begin with a
  // comma.
  void Make(const std::string& animation, const std::string& more_fields = "") {
    node_ = Build("{'name': 'Doll', 'Puppet': {}, 'Animator': {'animation': " + animation +
                  more_fields + "}, 'children': [{'name': 'Arm', 'position': [1, 2, 3]}]}");
    animator_ = node_->Get<Animator>();
    puppet_ = node_->Get<Puppet>();
    arm_ = node_->Find("Arm");
  }
  // Takes the cues and empties the list, so each check sees only what came since the last one.
  std::vector<int> Cues() { return std::exchange(puppet_->cues, {}); }

  Node* node_;
  Node* arm_;
  Animator* animator_;
  Puppet* puppet_;
};

// Opening adds up to 10 to the arm's resting x in one second. Closing plays it backwards at double
// speed, so it takes half a second. Knock leads to Shake from any state, and Shake has no tracks,
// so the arm is then at rest.
constexpr char kDoor[] = R"({'parameters': {'Open': false, 'Knock': 'trigger'},
  'any': {'Shake': 'Knock'},
  'states': {
    'Shut': {'to': {'Opening': 'Open'}},
    'Opening': {'ease': 'linear', 'tracks': {'Arm': {'x+': {'0': 0, '1': 10}}},
                'to': {'Closing': 'end and not Open'}},
    'Closing': {'reverse': 'Opening', 'speed': 2, 'to': {'Shut': 'end'}},
    'Shake': {'length': 0.5, 'to': {'Shut': 'end'}}}})";

TEST_F(AnimatorTest, EventsComeOnceAndInOrderHoweverLongTheFrame) {
  for (float scale : {0.3f, 1.f, 7.f, 500.f}) {
    // The chain needs 0.5 s in A and 0.2 s in C. Even at scale 0.3 the 3 s stepped below give 0.9
    // s; at the large scales one frame can cross several states, and the order must still hold.
    Time::SetScale(scale);
    Make(R"x({'states': {
      'A': {'length': 0.5, 'events': {'end': 'Cue(3)', '0': 'Cue(1)'}, 'to': {'B': 'end'}},
      'B': {'events': 'Cue(4)', 'to': {'C': 'end'}},
      'C': {'events': {'0.2': ['Cue(5)', 'Leave', 'Cue(6)']}}}})x",
         ", 'events': {'A': {'0.25': 'Cue(2)'}}");
    StepSeconds(3);
    EXPECT_THAT(Cues(), ElementsAre(1, 2, 3, 4, 5, 6)) << scale;
  }
}

TEST_F(AnimatorTest, ALoopMakesItsEventsInEveryRoundAtItsParametersSpeed) {
  Make(R"x({'parameters': {'Speed': 0}, 'states': {'Spin': {'loop': true, 'length': 1,
    'speed': 'Speed * 2', 'events': {'0.5': 'Cue(1)', 'end': 'Cue(2)'}}}})x");
  StepSeconds(1);
  EXPECT_THAT(Cues(), IsEmpty());
  // The speed becomes 75 * 2 = 150, so one frame of 1/60 s covers 2.5 rounds: two full pairs of
  // events and one more middle event.
  animator_->SetFloat("Speed", 75);
  Step();
  EXPECT_THAT(Cues(), ElementsAre(1, 2, 1, 2, 1));

  // Five frames would cover many rounds at this speed, but PlayOnce stops after one although the
  // state loops.
  animator_->PlayOnce("Spin");
  Step(5);
  EXPECT_THAT(Cues(), ElementsAre(1, 2));
}

TEST_F(AnimatorTest, FollowsItsParametersAndComesBackToRest) {
  Make(kDoor);
  Step(5);
  animator_->SetBool("Open", true);
  StepSeconds(0.5f);
  // Half of the second gives 1 + 5 = 6. The longer wait below holds the end pose at 11 while Open
  // stays true.
  EXPECT_NEAR(arm_->LocalPosition().x, 6, 0.01f);
  StepSeconds(2);
  EXPECT_EQ(arm_->LocalPosition(), Vec3(11, 2, 3));

  animator_->SetBool("Open", false);
  // At double speed 0.25 s is half of the way back, so x is 11 - 5 = 6.
  StepSeconds(0.25f);
  EXPECT_NEAR(arm_->LocalPosition().x, 6, 0.01f);
  animator_->SetTrigger("Knock");
  Step();
  EXPECT_EQ(animator_->CurrentState(), "Shake");
  // The transition uses up the trigger; otherwise Shake would be entered again and again.
  EXPECT_FALSE(animator_->GetBool("Knock"));
  EXPECT_EQ(arm_->LocalPosition(), Vec3(1, 2, 3));

  // The state after an end has its own transitions looked at, with nothing set in between.
  animator_->SetBool("Open", true);
  // Shake ends after 0.5 s and goes to Shut, which must then see that Open is already true.
  StepSeconds(0.6f);
  EXPECT_EQ(animator_->CurrentState(), "Opening");
}

TEST_F(AnimatorTest, SwitchingTheNodeRestartsItButDisablingOnlyHoldsIt) {
  Make(kDoor);
  animator_->SetBool("Open", true);
  StepSeconds(0.5f);
  animator_->SetEnabled(false);
  StepSeconds(1);
  animator_->SetEnabled(true);
  StepSeconds(0.25f);
  // The disabled second does not count: 0.5 + 0.25 s gives 1 + 7.5 = 8.5.
  EXPECT_NEAR(arm_->LocalPosition().x, 8.5f, 0.01f);

  animator_->SetEnabled(false);
  node_->SetActive(false);
  animator_->SetTrigger("Knock");
  Step();
  node_->SetActive(true);
  animator_->SetEnabled(true);
  Step();
  // Open was true before the node went off, yet the animator stays in Shut: switching the node
  // puts the parameters back. The Knock set while everything was off does not start Shake either.
  EXPECT_EQ(animator_->CurrentState(), "Shut");
  EXPECT_EQ(arm_->LocalPosition().x, 1);

  node_->SetActive(false);
  // Moved while the node is off, the arm gets a new resting place, and the track adds to it: 100 +
  // 10 = 110. Here Open, set while the node is off but the animator enabled, does count.
  arm_->SetLocalPosition({100, 0, 0});
  animator_->SetBool("Open", true);
  node_->SetActive(true);
  StepSeconds(1);
  EXPECT_NEAR(arm_->LocalPosition().x, 110, 0.01f);
}

TEST_F(AnimatorTest, AtTimeScaleZeroOnlyRealTimeAnimatorsMove) {
  Time::SetScale(0);
  for (bool real_time : {false, true}) {
    Make(kDoor);
    animator_->real_time = real_time;
    animator_->SetBool("Open", true);
    StepSeconds(1);
    // Transitions are followed even when time stands still; only the movement within the state
    // needs time to pass.
    EXPECT_EQ(animator_->CurrentState(), "Opening");
    EXPECT_NEAR(arm_->LocalPosition().x, real_time ? 11 : 1, 0.01f);
  }
}

TEST_F(AnimatorTest, DrivesFieldsFadesAndLayersInACopy) {
  Make(R"({'states': {
      'Plain': {},
      'Cross': {'length': 1, 'fade': 0.5, 'ease': 'linear', 'tracks': {
        '.': {'Puppet.face': {'spread': ['frown', 'shout']}, 'Puppet.tint.a': {'0': 1, '1': 0}},
        'Arm': {'rotation': 350, 'active': false, 'scale': [2, 2]}}}},
    'layers': {'Breath': {'states': {'Full': {'tracks': {'Arm': {'scale*': 3}}}}}}})");
  // The tracks must act on the copy's own arm and puppet, and leave the original's face calm.
  Node* copy = Instantiate(*node_);
  const Puppet& puppet = *copy->Get<Puppet>();
  const Node& arm = *copy->Find("Arm");
  Step();
  copy->Get<Animator>()->Play("Cross");
  StepSeconds(0.25f);
  // Halfway through the 0.5 s fade the arm has gone half of the short way from 0 to 350, that is
  // -5 degrees. Values that cannot be blended, such as active and face, change at once.
  EXPECT_NEAR(arm.LocalEuler().z, 355, 0.01f);
  EXPECT_FALSE(arm.IsActive());
  EXPECT_EQ(puppet.face, "frown");
  StepSeconds(0.5f);
  // The state's scale of 2, 2 leaves z at 1, and the layer multiplies the result by 3. At 0.75 s
  // the second of the two spread faces is due and alpha has fallen to 0.25.
  EXPECT_EQ(arm.LocalScale(), Vec3(6, 6, 3));
  EXPECT_EQ(puppet.face, "shout");
  EXPECT_NEAR(puppet.tint.a, 0.25f, 0.001f);
  EXPECT_EQ(puppet.tint.r, 1);
  EXPECT_EQ(puppet_->face, "calm");

  copy->Get<Animator>()->Play("Plain");
  Step();
  // Plain has no tracks and no fade, so one frame brings the resting values back.
  EXPECT_EQ(puppet.face, "calm");
  EXPECT_TRUE(arm.IsActive());
}

TEST_F(AnimatorTest, MistakesAreFoundAtLoadAndSayWhere) {
  // Each row holds one mistake and part of the message it must give. The misspelt key lenght is
  // itself one of the mistakes.
  const std::pair<std::string, std::string> cases[] = {
      {"'to': {'A': 'Opn'}", "to: A: there is no parameter Opn"},
      {"'to': {'Z': 'end'}", "there is no state Z"},
      {"'tracks': {'Leg': {'x': 1}}", "there is no node \"Leg\""},
      {"'tracks': {'.': {'Puppet.hat': 1}}", "Puppet.hat: there is no such field"},
      {"'tracks': {'.': {'Puppet.tint': 'plaid'}}", "a colour"},
      {"'tracks': {'Arm': {'x': {'1 wobbly': 1}}}", "the name of an ease"},
      {"'events': 'Bow'", "has an operation Bow"},
      {"'events': 'Cue'", "needs an argument"},
      {"'length': 1, 'events': {'2': 'Leave'}", "past its length"},
      {"'lenght': 1", "lenght: there is no such key"}};
  for (const auto& [state, message] : cases) {
    Content::Provide("animations/broken", ParseJson("{'states': {'A': {" + state + "}}}"));
    Make("'broken'");
    // Exactly one error is expected, with the whole path from the scene to the state. The doll
    // must still be built, since Make reads its components.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(
                    HasSubstr("test.yaml: Doll: Animator: animation: animations/broken.yaml: A: "),
                    HasSubstr(message))));
  }
}

}  // namespace
}  // namespace kolvar
