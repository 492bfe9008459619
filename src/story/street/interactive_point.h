#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/action.h"
#include "engine/content/asset.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "story/street/buy_item.h"

namespace kolvar {

class Story_IPVisual;
class Trigger2D;

/// A place in the street where something happens: somebody to talk to, a stall, the taxi, a door.
/// Its jobs run one after the other when Babak walks into it, or when its marker is tapped.
class InteractivePoint : public Component, public ContactListener {
 public:
  enum class JobType { Conversation, GoCarGamePlay, Buy, Custom, ShowAdditive };
  using BuyItem = kolvar::BuyItem;

  struct Job {
    std::string Name;
    JobType Type = JobType::Conversation;
    std::string EndTrigger;        ///< The story event raised when the job succeeds.
    bool ReachCheckPoint = false;  ///< Counts only on the last job.
    Asset<Conversation::ConversationData> Conversation;
    Ref<Story_NPC> Npc;
    BuyItem Item;
    Action SuccesfullEndEvent;
    std::string AdditiveScene;

    KOLVAR_FIELDS(Name, Type, EndTrigger, ReachCheckPoint, Optional(Conversation), Optional(Npc),
                  Item, SuccesfullEndEvent, AdditiveScene)
  };

  Ref<Trigger2D> ZoneCollider;
  bool IsTrigger = false;  ///< Runs when Babak walks in; otherwise a marker is tapped.
  bool ForceToWalkNear = false;
  Vec3 NearPos{1, 0, 0};  ///< Babak first walks to within |x| of the point.
  bool DontStopWhenEnterTrigger = false;
  bool IsSelected = false;
  Ref<Story_IPVisual> Visual;
  Asset<Sprite> MarkerIcon;  ///< What its marker shows: a talk, a door, a sale.
  std::vector<Job> Jobs;
  Event<> OnEnd;

  void DoYourJob(int index);
  void DoneJob(int index, bool mission_complete);
  Vec3 GetNearPos(Vec3 position) const;
  Vec3 GetPos() const { return GetNode()->Position(); }
  void OnClick();
  /// The job being run.
  int Counter() const { return counter_; }

  // Tools of the story's makers, which fill in names and triggers from the jobs.
  void addNameToEvent();
  void addActiveEvent();
  void addActiveEventBetween();

  void OnTriggerEnter(Collider& other) override;

  void CheckContent() override;

  KOLVAR_FIELDS(Optional(ZoneCollider), IsTrigger, ForceToWalkNear, NearPos,
                DontStopWhenEnterTrigger, Optional(MarkerIcon), Jobs)
  KOLVAR_OPERATIONS(OnClick, addNameToEvent, addActiveEvent, addActiveEventBetween)

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Succeed(const Job& job);
  /// Whether the last job's success moves the story on: this point is then one step.
  bool IsStep() const { return !Jobs.empty() && Jobs.back().ReachCheckPoint; }
  /// Raises the events held back for the step and moves the story on, once.
  void CommitStep();
  void Finish();

  int counter_ = 0;
  bool running_ = false;
  bool committed_ = false;
  /// A step's events wait for its checkpoint, so that a step left half done keeps nothing.
  std::vector<std::string> held_events_;
};

}  // namespace kolvar
