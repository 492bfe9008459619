/*
 * Runs the street's errands and sellers: a car dealer, a stand that pays out earned coins, a
 * two-part shopping errand and a person with several talks. Apart from the coin stand, each
 * compares its start condition with the event store in a Check method, which runs at start, on
 * later store notifications and after its own progress. Taps lead to a conversation, a shop or a
 * message box, and the result comes back in a callback that updates the progress and then checks
 * again. Progress is kept in saved values, the story database or the offline worker, not in the
 * scene objects.
 */
#include "story/scripts/street_scripts.h"

#include "core/online/interestial_ad_manager.h"
#include "core/storage/coin_system.h"
#include "core/storage/user_data.h"
#include "core/text/display_text.h"
#include "core/ui/message_box.h"
#include "engine/audio/sound_source.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "meta/rewards/offline_worker.h"
#include "run/control/story_database.h"
#include "story/conversation/conversation_system.h"
#include "story/events/event_manager.h"
#include "story/events/story_data.h"
#include "story/street/story_dressing.h"
#include "story/street/story_game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_Cars)
KOLVAR_COMPONENT(FootBoys)
KOLVAR_COMPONENT(Story_Helper_KababKompot)
KOLVAR_COMPONENT(Story_Helper_Niloofar)

using Conversation::ConversationSystem;
using GameEvents::EventManager;

namespace {

float PlayerX() {
  return Story_GamePlay::Instance ? Story_GamePlay::Instance->PlayerPosition().x : 0.f;
}

/// Plays a conversation with `npc` turned to Babak, and turns it back before `then`.
void TalkWith(Component& owner, const Asset<Conversation::ConversationData>& talk, Story_NPC* npc,
              Callback<> then) {
  // The lambda runs after this function has returned, so it captures `person` by value and tests
  // it again before turning it back. Both the person and `then` may be null.
  const Ref<Story_NPC> person(npc);
  if (person) person->LookAtPlayer(PlayerX());
  ConversationSystem::Instance->PlayConversation(talk, Guard(&owner, [person, then](bool) {
                                                   if (person) person->LookNormal();
                                                   if (then) then();
                                                 }));
}

}  // namespace

// Hooks one handler to the store's signals under `owner`, the key by which
// StopFollowingStoryEvents removes it. Nothing is checked at this moment, so a caller sets its
// first state itself in OnStart. `with_replays` adds the start signal to those for new and updated
// events. Without an event store this does nothing.
void FollowStoryEvents(Component& owner, Callback<> check, bool with_replays) {
  if (!EventManager::Instance) return;
  auto heard = [check](const std::string&, bool) { check(); };
  EventManager::Instance->OnAddNewTriggerEvent.Add(&owner, heard);
  EventManager::Instance->OnUpdateTriggerEvent.Add(&owner, heard);
  if (with_replays) EventManager::Instance->OnStartTriggerEvent.Add(&owner, heard);
}

void StopFollowingStoryEvents(Component& owner) {
  if (!EventManager::Instance) return;
  EventManager::Instance->OnAddNewTriggerEvent.Remove(&owner);
  EventManager::Instance->OnUpdateTriggerEvent.Remove(&owner);
  EventManager::Instance->OnStartTriggerEvent.Remove(&owner);
}

void Story_Cars::OnStart() {
  Check();
  Refresh();
  FollowStoryEvents(
      *this, [this] { Check(); }, false);
}

void Story_Cars::OnDestroy() { StopFollowingStoryEvents(*this); }

void Story_Cars::Check() {
  if (!Story_Database::Instance) return;
  // The size is cast before the subtraction, so an empty list gives -1 rather than wrapping round.
  // With three cars `last` is 2: cars 0 and 1 have a successor to sell, car 2 has none.
  const int last = static_cast<int>(Story_Database::Instance->Cars.size()) - 1;
  const bool more = Story_Database::Instance->CurrentCar < last;
  // Once the dealer is open, the start event is no longer consulted; only running out of cars
  // closes him.
  if (active_) {
    if (more) return;
    IO->SetActive(false);
    active_ = false;
  } else if (EventManager::Exists(StartEvent) && more) {
    IO->SetActive(true);
    active_ = true;
  } else {
    IO->SetActive(false);
  }
}

void Story_Cars::Refresh() {
  if (!Story_Database::Instance) return;
  const auto& sprites = Story_Database::Instance->CarSprites;
  const int current = Story_Database::Instance->CurrentCar;
  // Past the end of the sprite list the renderer keeps the sprite it has.
  if (current < std::ssize(sprites)) CarRenderer->sprite = sprites[current];
}

void Story_Cars::GoForBuy() {
  const int index = Story_Database::Instance->CurrentCar;
  const Car& offer = Cars.at(index);
  if (!offer.StartConversation) return Offer(index);
  TalkWith(*this, offer.StartConversation, offer.Npc, [this, index] { Offer(index); });
}

// `index` stays that of the offer that was opened. BuyNewCar raises CurrentCar, so reading it
// again for the thanks would pick the next car's conversation: after buying at index 0, CurrentCar
// is 1 but the thanks still come from Cars[0].
void Story_Cars::Offer(int index) {
  Story_GamePlay::Instance->ShowShop(
      Cars.at(index).Item, Guard(this, [this, index](bool paid) {
        const Car& offer = Cars.at(index);
        if (paid) {
          BuyNewCar();
          Check();
          if (offer.SuccessFullConversation) {
            TalkWith(*this, offer.SuccessFullConversation, offer.Npc, nullptr);
          }
        } else if (offer.Item.FailConversation) {
          TalkWith(*this, offer.Item.FailConversation, offer.Item.Npc, nullptr);
        }
      }));
}

void Story_Cars::BuyNewCar() {
  Story_Database::Instance->CurrentCar += 1;
  Refresh();
  if (BuySound) BuySound->Play();
  if (BuyParticle) BuyParticle->Play();
}

void FootBoys::OnStart() {
  Delay("Refresh", 0.3f, [this] { Refresh(); });
}

void FootBoys::Refresh() {
  if (!OfflineWorker::Instance) return;
  for (const Ref<Node>& collect : GiveCoinInteract) {
    if (collect) collect->SetActive(false);
  }
  const int tier = OfflineWorker::Instance->WorkerIndex;
  for (int i = 0; i < std::ssize(Workers); ++i) {
    if (Workers[i]) Workers[i]->SetActive(i == tier);
  }
  // The collect object needs coins to be waiting as well as a matching tier, so a worker with
  // nothing earned stands there without it.
  if (tier < std::ssize(GiveCoinInteract) && GiveCoinInteract[tier] &&
      OfflineWorker::Instance->Coin() > 0) {
    GiveCoinInteract[tier]->SetActive(true);
  }
}

void FootBoys::OnGetCoinClick() {
  // The character stays frozen until PayOut, so each way through the dialogs below has to end
  // there.
  Story_GamePlay::Instance->FreezeCharacter();
  // Reset at each tap, since an earlier doubled payout leaves it at 2.
  multiplier_ = 1;
  const std::string coins = std::to_string(OfflineWorker::Instance->Coin());
  const bool can_double = AdTiming::Instance && AdTiming::Instance->CanPlay() &&
                          InterestialAdManager::Instance &&
                          InterestialAdManager::Instance->IsAdAvailable();
  if (!can_double) {
    MessageBox::Instance->ShowMessage(ReplaceAll(ToDisplayText("درآمد شما * سکه است."), "*", coins),
                                      "", Guard(this, [this] { PayOut(); }));
    return;
  }
  MessageBox::Instance->AskMeessage(
      ReplaceAll(
          ToDisplayText("درآمد شما * سکه است. آیا می‌خواهید با"), "*",
          coins),
      ToDisplayText("دیدن یک ویدیو کوتاه آن را دوبرابر کنید؟"), Guard(this, [this](bool yes) {
        if (!yes) return PayOut();
        InterestialAdManager::Instance->ShowAd(
            Guard(this,
                  [this](AdShowResult result, const std::string&) {
                    // Only these two results double the pay. Reaching the limit pays the plain
                    // amount without a message, and other results explain first that the video
                    // must be watched to its end. With 50 coins waiting, the player gets 100 in
                    // the first case and 50 in the others.
                    if (result == AdShowResult::Showed || result == AdShowResult::Installed) {
                      multiplier_ = 2;
                    } else if (result != AdShowResult::ReachLimit) {
                      MessageBox::Instance->ShowMessage(
                          ToDisplayText("برای دریافت جایزه باید ویدیوی تبلیغاتی"),
                          ToDisplayText("را تا انتها مشاهده کنید."));
                    }
                    PayOut();
                  }),
            "offlineWorker", false);
      }));
}

void FootBoys::PayOut() {
  const int tier = OfflineWorker::Instance->WorkerIndex;
  if (tier < std::ssize(GiveCoinInteract) && GiveCoinInteract[tier]) {
    GiveCoinInteract[tier]->SetActive(false);
  }
  // The amount is read before ResetCoin, which has to come last or the earnings would be cleared
  // before they are paid.
  CoinSystem::Instance->AddCoin(multiplier_ * OfflineWorker::Instance->Coin());
  OfflineWorker::Instance->ResetCoin();
  Story_GamePlay::Instance->UnFreeze();
}

void Story_Helper_KababKompot::OnStart() {
  if (EventManager::Exists(StartEvent)) {
    Check();
  } else {
    KababObj->SetActive(false);
    CompoteObj->SetActive(false);
  }
  FollowStoryEvents(
      *this, [this] { Check(); }, true);
}

void Story_Helper_KababKompot::OnDestroy() { StopFollowingStoryEvents(*this); }

// Shows what is still to be bought and, once both are bought, closes the errand. With the kebab
// bought and the compote not, only the compote's object shows and the method returns. While
// closing_ is set `open` is false, so a store notification during the last conversation cannot
// start it a second time.
void Story_Helper_KababKompot::Check() {
  // Each stall is set once, so that one that stays does not lose its marker and get another.
  const bool open =
      !closing_ && EventManager::Exists(StartEvent) && !EventManager::Exists(EndEvent);
  const bool both = BuyKabab && BuyCompote;
  KababObj->SetActive(open && !BuyKabab);
  CompoteObj->SetActive(open && !BuyCompote);
  if (!open || !both) return;
  // The end event and the checkpoint come together when the conversation is over, so that
  // leaving in the middle of it leaves the errand to be closed again, not stuck half done.
  closing_ = true;
  ConversationSystem& talk = *ConversationSystem::Instance;
  talk.PlayConversation(EndCon, Guard(this, [this, &talk](bool heard) {
                          closing_ = false;
                          if (!heard) {
                            // Someone else was talking: the errand closes once they are done.
                            talk.OnEndConversationEvent.Add(this, [this, &talk] {
                              // Removed at its first call, so that later conversations, the
                              // closing one among them, do not trigger it again.
                              talk.OnEndConversationEvent.Remove(this);
                              Check();
                            });
                            return;
                          }
                          EventManager::Instance->AddEvent(EndEvent, false);
                          StoryData::Instance->ReachCheckPoint(false);
                        }));
}

// The callback keeps a reference to `bought` after this function has returned, so it must name a
// value that lives as long as the component, as the two members passed in do. It is set before
// Check, which reads it.
void Story_Helper_KababKompot::Buy(const BuyItem& item, Saved<bool>& bought) {
  Story_GamePlay::Instance->ShowShop(item, Guard(this, [this, &bought](bool paid) {
                                       if (!paid) return;
                                       bought = true;
                                       Check();
                                     }));
}

void Story_Helper_KababKompot::BuyKabab_Click() { Buy(KababItem, BuyKabab); }

void Story_Helper_KababKompot::BuyCompote_Click() { Buy(CompoteItem, BuyCompote); }

// The count is stored under a key built from DiffName, so two components with the same DiffName
// share one count.
int Story_Helper_Niloofar::AskCount() const { return UserData::GetInt("Story_ask" + DiffName); }

void Story_Helper_Niloofar::OnStart() {
  Check();
  FollowStoryEvents(
      *this, [this] { Check(); }, true);
}

void Story_Helper_Niloofar::OnDestroy() { StopFollowingStoryEvents(*this); }

void Story_Helper_Niloofar::Check() {
  // With three talks the object shows at counts 0, 1 and 2 and hides at 3.
  Obj->SetActive(EventManager::Exists(StartEvent) && !EventManager::Exists(EndEvent) &&
                 AskCount() < std::ssize(Datas));
}

void Story_Helper_Niloofar::Call() {
  const int heard = AskCount();
  // Datas[heard] below is not range-checked, so a tap that arrives after the last talk has to stop
  // here.
  if (heard >= std::ssize(Datas)) return;
  TalkWith(*this, Datas[heard], Npc, [this] {
    // Counted when the talk ends, not at the tap, so leaving in the middle brings the same talk
    // again.
    UserData::SetInt("Story_ask" + DiffName, AskCount() + 1);
    Check();
  });
}

}  // namespace kolvar
