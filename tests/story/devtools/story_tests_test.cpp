/*
 * Builds a conversation scene and a rig node, then steps simulated time to either side of half a
 * second: at about 0.45 s nothing plays, and by about 0.55 s the conversation and its layer are
 * up.
 */
#include "story/devtools/story_tests.h"
#include "story/conversation/conversation_system.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

using StoryRigs = CoreTest;

TEST_F(StoryRigs, TheOpeningRigPlaysItsConversationHalfASecondAfterTheSceneStarts) {
  Boot();
  Build("{'name': 'Talk', 'use': 'story/conversation'}");
  Node* rig = Build("{'name': 'Rig', 'Story_ConversatonTest': {'testConversation': 'Dev_Start'}}");
  Step();
  const Conversation::ConversationSystem& talk = *Conversation::ConversationSystem::Instance;
  EXPECT_TRUE(rig->Get<Story_ConversatonTest>()->IsDelayed("playTest"));
  StepSeconds(0.45f);
  EXPECT_FALSE(talk.IsPlaying);
  StepSeconds(0.1f);
  EXPECT_TRUE(talk.IsPlaying);
  EXPECT_TRUE(talk.Layer->IsActive());
}

}  // namespace
}  // namespace kolvar
