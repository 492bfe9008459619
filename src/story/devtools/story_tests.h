#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "story/conversation/conversation_data.h"

namespace kolvar {

/// A developer's rig: plays its conversation half a second after its scene starts, through the
/// scene's conversation layer, as the story would.
class Story_ConversatonTest : public Component {
 public:
  Asset<Conversation::ConversationData> testConversation;

  KOLVAR_FIELDS(testConversation)

 private:
  static constexpr float kWait = 0.5f;

  void OnStart() override;
};

/// A developer's rig: Space plays its conversation. A press while one plays is turned away by the
/// conversation layer, which logs it.
class StoryTest : public Component {
 public:
  Asset<Conversation::ConversationData> TestC;

  KOLVAR_FIELDS(TestC)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
