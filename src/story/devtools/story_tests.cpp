#include "story/devtools/story_tests.h"

#include "engine/content/register.h"
#include "engine/input/input.h"
#include "story/conversation/conversation_system.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_ConversatonTest)
KOLVAR_COMPONENT(StoryTest)

void Story_ConversatonTest::OnStart() {
  Delay("playTest", kWait, [this] {
    Conversation::ConversationSystem::Instance->PlayConversation(testConversation, nullptr);
  });
}

void StoryTest::OnFrame() {
  // A developer's key, which acts in every build: the rig stands only in a developers' scene.
  if (Input::Get().KeyPressed(Key::Space))
    Conversation::ConversationSystem::Instance->PlayConversation(TestC, nullptr);
}

}  // namespace kolvar
