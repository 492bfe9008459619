#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "story/street/buy_item.h"

namespace kolvar {

class ParticleEmitter;
class SoundSource;
class SpriteRenderer;
class Story_NPC;

/// The car dealer, who sells Babak the next story car once the story has come to him.
class Story_Cars : public Component {
 public:
  /// What is offered while story car i is Babak's.
  struct Car {
    std::string Name;
    BuyItem Item;
    Asset<Conversation::ConversationData> StartConversation;
    Asset<Conversation::ConversationData> SuccessFullConversation;
    Ref<Story_NPC> Npc;  ///< The dealer.

    KOLVAR_FIELDS(Name, Item, Optional(StartConversation), Optional(SuccessFullConversation),
                  Optional(Npc))
  };

  Ref<Node> IO;                     ///< What Babak taps to buy.
  Ref<SpriteRenderer> CarRenderer;  ///< The story car parked in the street.
  Ref<ParticleEmitter> BuyParticle;
  Ref<SoundSource> BuySound;
  std::string StartEvent;
  std::vector<Car> Cars;

  bool IsActive() const { return active_; }

  void GoForBuy();
  void BuyNewCar();
  void Refresh();

  KOLVAR_FIELDS(IO, CarRenderer, Optional(BuyParticle), Optional(BuySound), StartEvent, Cars)
  KOLVAR_OPERATIONS(GoForBuy, BuyNewCar, Refresh)

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Check();
  void Offer(int index);

  bool active_ = false;
};

/// The workers' stand: shows the hired worker and pays out what he earned while the game was
/// closed, twice as much for a watched advert.
class FootBoys : public Component {
 public:
  std::vector<Ref<Node>> Workers;           ///< One for each tier.
  std::vector<Ref<Node>> GiveCoinInteract;  ///< What to tap to collect, for each tier.

  int Multiplier() const { return multiplier_; }

  void OnGetCoinClick();

  KOLVAR_FIELDS(Workers, GiveCoinInteract)
  KOLVAR_OPERATIONS(OnGetCoinClick)

 private:
  void OnStart() override;
  void Refresh();
  void PayOut();

  int multiplier_ = 1;
};

/// Mother's errand: a kebab and a compote. With both bought, a closing conversation moves the
/// story on.
class Story_Helper_KababKompot : public Component {
 public:
  std::string StartEvent;
  std::string EndEvent;
  Ref<Node> KababObj;
  Ref<Node> CompoteObj;
  BuyItem KababItem;
  BuyItem CompoteItem;
  Asset<Conversation::ConversationData> EndCon;

  Saved<bool> BuyKabab{"Story_Kabab"};
  Saved<bool> BuyCompote{"Story_Compote"};

  void BuyKabab_Click();
  void BuyCompote_Click();

  KOLVAR_FIELDS(StartEvent, EndEvent, KababObj, CompoteObj, KababItem, CompoteItem, EndCon)
  KOLVAR_OPERATIONS(BuyKabab_Click, BuyCompote_Click)

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Check();
  void Buy(const BuyItem& item, Saved<bool>& bought);

  bool closing_ = false;  ///< The closing conversation plays.
};

/// Somebody who has one more thing to say at each tap, until all has been said.
class Story_Helper_Niloofar : public Component {
 public:
  std::string StartEvent;
  std::string EndEvent;
  std::string DiffName;  ///< Keeps this talk's count apart from the others'.
  std::vector<Asset<Conversation::ConversationData>> Datas;
  Ref<Story_NPC> Npc;
  Ref<Node> Obj;

  int AskCount() const;

  void Call();

  KOLVAR_FIELDS(StartEvent, EndEvent, DiffName, Datas, Optional(Npc), Obj)
  KOLVAR_OPERATIONS(Call)

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Check();
};

/// Listens to every notification of the event store, calling `check` for each.
void FollowStoryEvents(Component& owner, Callback<> check, bool with_replays);
void StopFollowingStoryEvents(Component& owner);

}  // namespace kolvar
