#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/scene/object.h"

namespace kolvar {

class Sprite;
class Story_NPC;

namespace Conversation {
class ConversationData;
}

/// Something sold for coins in the street.
struct BuyItem {
  std::string Name;  ///< Buying it raises "Buy_" and this.
  Asset<Sprite> Icon;
  std::string FarsiName;  ///< The title as shown; a "$" starts a new line.
  int CoinPrice = 0;
  Asset<Conversation::ConversationData> SuccessConversation;
  Asset<Conversation::ConversationData> FailConversation;
  Ref<Story_NPC> Npc;  ///< Who says the failure conversation.

  KOLVAR_FIELDS(Name, Optional(Icon), FarsiName, CoinPrice, Optional(SuccessConversation),
                Optional(FailConversation), Optional(Npc))
};

}  // namespace kolvar
