#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/scene/object.h"

namespace kolvar {

class Sprite;
class Story_NPC;

/// Something sold for coins in the street.
struct BuyItem {
  std::string Name;  ///< Buying it raises "Buy_" and this.
  Asset<Sprite> Icon;
  std::string FarsiName;  ///< The title as shown; a "$" starts a new line.
  int CoinPrice = 0;
  Ref<Story_NPC> Npc;  ///< Who turns to the player when the sale fails.

  KOLVAR_FIELDS(Name, Optional(Icon), FarsiName, CoinPrice, Optional(Npc))
};

}  // namespace kolvar
