/*
 * Carries a passenger from waiting through boarding and riding to paying. Spawn borrows a figure
 * and draws the trip length and parcel. EnterCab leads to PickUpShipmentDone, at once or after the
 * parcel is fetched, and the Board sequence then hides the passenger. UpdateDistance turns the
 * distance driven into the meter, and the meter reached by drop-off decides the fare, the honor
 * and the voices in PayAndLeave. Deactive returns the figure to its pool.
 */
#include "run/objects/eo_passenger.h"

#include <algorithm>
#include <cmath>

#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "run/control/game_play.h"
#include "run/input/driver_voice.h"
#include "run/objects/npc_avatar.h"
#include "run/tutorial/tutorial_class.h"

namespace kolvar {

KOLVAR_COMPONENT(EoPassenger, EoBase)

namespace {

/// Seconds that getting in, and getting out, take.
constexpr float kBoardingTime = 0.2f;
/// Where a passenger waits while riding: out of every camera's sight.
constexpr Vec3 kOutOfSight{-900, 900, 900};
/// A meter at or below this at drop-off is a happy ride; above 2 an angry one.
constexpr float kHappyMeter = 1.3f;
// Also the point where UpdateDistance turns a rider angry, so the fare tiers and the meter's zones
// must change together.
constexpr float kNormalMeter = 2;
constexpr float kMaxMeter = 3;
/// The fare's rise with the run's bonus.
constexpr float kFareBonus = 1.1f;

void SayAsFigure(const NpcAvatar* figure, NpcVoice::VoiceType line) {
  if (figure && figure->MyVoiceInstance) figure->MyVoiceInstance->Play(line);
}

void SayAsDriver(DriverVoice::VoiceType line) {
  GamePlay* run = GamePlay::Instance;
  if (run && run->MyDriverVoice) run->MyDriverVoice->Play(line);
}

}  // namespace

void EoPassenger::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  came_by_horn_ = false;
  walk_.reset();
  NpcAvatarManager* figures = NpcAvatarManager::Instance;
  MyAvatar = figures ? figures->GetFree() : nullptr;
  if (!MyAvatar) {
    // Without a free figure nobody can be shown, so the placement that the base class has just
    // made is withdrawn.
    Deactive();
    return;
  }
  MyAvatar->Borrow(VisualTransform);

  const MainManager* game = MainManager::Instance;
  NazriPassenger = game && game->IsRamdanGame;
  TutorialPassenger = false;
  if (GamePlay* run = GamePlay::Instance) {
    // Removed before being added, so a passenger placed again does not end up listening twice.
    run->OnPlayerCrash.Remove(this);
    run->OnPlayerCrash.Add(this, &EoPassenger::OnRunCrashed);
  }

  IsExited = false;
  IsLiked = true;
  IsUsed = IsReadyToExit = IsAngry = InCab = false;
  was_ready_ = false;
  ParticleObj->SetActive(true);
  SetFigureBool("WantCab", true);
  SetFigureBool("Angry", false);

  CurrentDistance = 0;
  meter_ = 0;
  // A street shown without the game's services has people who wave and go nowhere.
  const NecessaryInfo* tuning = NecessaryInfo::Instance;
  // A target of 0 stands for no trip.
  TargetDistance = tuning ? Random::Range(tuning->MinPassengerTrip, tuning->MaxPassengerTrip) : 0;
  WithShipment = tuning && Random::Value() < tuning->ShipmentChance();
  ShipmentIndex = WithShipment ? Random::Range(0, 2) : 0;
  ShipmentIconObj->SetActive(WithShipment);
}

void EoPassenger::Deactive() {
  if (MyAvatar) MyAvatar->GiveBack();
  MyAvatar = nullptr;
  if (GamePlay* run = GamePlay::Instance) run->OnPlayerCrash.Remove(this);
  walk_.reset();
  EoBase::Deactive();
}

void EoPassenger::OnFrame() {
  if (walk_) StepWalk(Time::Delta());
  // A rider's node is parked far away, so its position must not be used to judge whether the taxi
  // has left it behind.
  if (InCab) return;
  const GamePlay* run = GamePlay::Instance;
  if (!run || !run->MyCar) return;
  if (run->MyCar->GetNode()->Position().x > EndX() + DistanceToDeactive) Deactive();
}

void EoPassenger::Walk(float x) {
  if (InCab || !MyAvatar) return;
  came_by_horn_ = true;
  const float from = GetNode()->Position().x;
  // At 0.5 s a unit, a walk of 4 units takes 2 s.
  walk_ = WalkOver{from, x, 0, MyAvatar->WalkTimeMeter * std::abs(x - from)};
  SetFigureBool("WantCab", false);
  SetFigureBool("Walk", true);
  MyAvatar->GetNode()->SetLocalScale(1);
  Vec3 scale = VisualTransform->LocalScale();
  // The visual is mirrored through the sign of its x scale, while the figure under it is held at
  // scale 1 so that the two do not combine.
  scale.x = x > from ? 1.f : -1.f;
  VisualTransform->SetLocalScale(scale);
}

void EoPassenger::StepWalk(float dt) {
  WalkOver& walk = *walk_;
  walk.clock += dt;
  // Capped at 1 so a long frame cannot carry the walker past the goal. A walk of no length is
  // finished at once.
  const float share = walk.seconds > 0 ? std::min(walk.clock / walk.seconds, 1.f) : 1.f;
  GetNode()->SetX(walk.from_x + (walk.to_x - walk.from_x) * share);
  if (share < 1) return;
  // The local reference points into walk_ and must not be used after this reset.
  walk_.reset();
  SetFigureBool("Walk", false);
  // Asked again now because the walker may have come within reach of a taxi that is already
  // standing there.
  if (GamePlay* run = GamePlay::Instance) run->CheckForPassengerEnter();
}

void EoPassenger::EnterCab(Callback<> boarded) {
  SetFigureBool("WantCab", false);
  // Kept in a member because a passenger with a parcel boards only later, when PickUpShipmentDone
  // is called.
  boarded_ = std::move(boarded);
  if (WithShipment) {
    SayAsFigure(MyAvatar, NpcVoice::VoiceType::bar);
    if (GamePlay* run = GamePlay::Instance) run->PassengerNeedShipment(this);
    return;
  }
  PickUpShipmentDone();
}

void EoPassenger::PickUpShipmentDone() {
  IsUsed = true;
  // Set before the boarding wait, so that neither Walk nor the distance check in OnFrame acts on
  // someone getting in.
  InCab = true;
  SetFigureBool("WantCab", false);
  Run(Board());
}

Sequence EoPassenger::Board() {
  co_await Seconds(kBoardingTime);
  ShipmentIconObj->SetActive(false);
  GetNode()->SetPosition(kOutOfSight);
  SayAsDriver(DriverVoice::VoiceType::mosafer_savar);
  SayAsFigure(MyAvatar, NpcVoice::VoiceType::savar_taxi);
  // The member is emptied before the call, so the callback runs once and may safely store another.
  // Fullness is read after it and includes whatever it changed.
  if (Callback<> boarded = std::exchange(boarded_, nullptr)) boarded();
  const GamePlay* run = GamePlay::Instance;
  const bool full = run && run->MyCar && run->MyCar->CarIsFull();
  if (QuestManager* quests = QuestManager::Instance; quests && MyAvatar) {
    quests->PickedUpPassenger(MyAvatar->MyType, came_by_horn_, full);
  }
}

void EoPassenger::UpdateDistance(float dx) {
  const NecessaryInfo& tuning = *NecessaryInfo::Instance;
  const float yellow = tuning.PassengerYellowDistance;
  const float red = tuning.PassengerRedDistance;
  CurrentDistance += dx;
  if (CurrentDistance < TargetDistance) {
    IsAngry = false;
    meter_ = CurrentDistance / TargetDistance;
  } else if (!was_ready_) {
    was_ready_ = true;
    SayAsFigure(MyAvatar, NpcVoice::VoiceType::piade_shodan);
    IsReadyToExit = true;
    meter_ = 1;
    if (GamePlay* run = GamePlay::Instance; TutorialPassenger && run && run->MyTutorialClass) {
      run->MyTutorialClass->ExitPlanActived();
    }
  } else {
    const float overshoot = CurrentDistance - TargetDistance;
    if (overshoot <= yellow) {
      // With a yellow distance of 50 and a red one of 100, an overshoot of 25 gives 1.5 and one of
      // 100 gives 2 + 50 / 100 = 2.5. At 150 the meter reaches 3, and the distance is held there.
      meter_ = 1 + overshoot / yellow;
    } else {
      IsAngry = true;
      meter_ = std::min(2 + (overshoot - yellow) / red, kMaxMeter);
      CurrentDistance = std::min(CurrentDistance, TargetDistance + yellow + red);
    }
  }
  OnChangeTripDistance.Raise(meter_);
}

void EoPassenger::ExitCab(Vec3 exit_pos, bool angry, Callback<> end) {
  ParticleObj->SetActive(false);
  GetNode()->SetPosition(exit_pos);
  paid_ = std::move(end);
  // This flag only sets the figure's animation. PayAndLeave judges the ride by the meter.
  SetFigureBool("Angry", angry);
  Run(PayAndLeave());
}

Sequence EoPassenger::PayAndLeave() {
  co_await Seconds(kBoardingTime);
  InCab = false;
  IsExited = true;
  parcel_bonus_ = 0;
  fare_ratio_ = 1;
  GamePlay* run = GamePlay::Instance;
  const NecessaryInfo& tuning = *NecessaryInfo::Instance;
  // Riders who travel free skip the fare, the honor and these voices, but can still leave a like
  // below.
  if (!TutorialPassenger && !NazriPassenger && run) {
    if (run->Extras_10Percent_IsBuyeed()) fare_ratio_ = kFareBonus;
    if (WithShipment) parcel_bonus_ = tuning.PassengerShipmentExtraMoney;
    float rate = tuning.PassengerNormalCoinMeter;
    const bool angry_ride = meter_ > kNormalMeter;
    // With a yellow distance of 50, an overshoot of 10 gives 1.2 and the happy rate, 25 gives 1.5
    // and the normal rate, and anything over 50 gives the angry rate and loses the parcel money.
    if (meter_ <= kHappyMeter) {
      SayAsDriver(DriverVoice::VoiceType::mosafer_pol_ok);
      SayAsFigure(MyAvatar, NpcVoice::VoiceType::mahdode_sabz);
      if (Honor* honor = Honor::Instance) honor->Add(tuning.PassengerHappyExtraHonor);
      rate = tuning.PassengerHappyCoinMeter;
    } else if (!angry_ride) {
      SayAsDriver(DriverVoice::VoiceType::mosafer_pol_kam);
      SayAsFigure(MyAvatar, NpcVoice::VoiceType::mahdode_ghermez);
    } else {
      SayAsDriver(DriverVoice::VoiceType::mosafer_pol_no);
      SayAsFigure(MyAvatar, NpcVoice::VoiceType::mahdode_ghermez);
      rate = tuning.PassengerAngryCoinMeter;
      parcel_bonus_ = 0;
    }
    const MainManager* game = MainManager::Instance;
    const float city_ratio = game ? game->CurrentCityPoint.TripMoneyRatio : 1.f;
    // Paid on the target distance, so overshooting never earns more. A rate of 0.5 over 200 units
    // with the 1.1 bonus and a city ratio of 1 gives 110. The parcel money is added after rounding
    // and is not scaled.
    const int fare = RoundToInt(rate * TargetDistance * fare_ratio_ * city_ratio) + parcel_bonus_;
    const Vec3 from = MyAvatar ? MyAvatar->GetNode()->Position() : GetNode()->Position();
    run->AddCoin(fare, GamePlay::AddCoinType::Passenger, from, 5);
    if (angry_ride) {
      if (Honor* honor = Honor::Instance) honor->Decrease(tuning.PassengerAngryDecreaseHonor);
    }
  }
  if (IsLiked && run) {
    MainManager* game = MainManager::Instance;
    // A lesson passenger's like counts only until the first like has been recorded, while other
    // passengers' likes count each time.
    if (!TutorialPassenger || (game && !game->TutorialPlayed_GetLike)) {
      if (game) game->TutorialPlayed_GetLike = true;
      ++run->LikesCount;
    }
  }
  if (Callback<> paid = std::exchange(paid_, nullptr)) paid();
  // Read after the paid callback, so that it reflects any change the callback made to the
  // passenger list.
  const bool now_empty = run && run->MyCar && run->MyCar->Passengers.empty();
  if (QuestManager* quests = QuestManager::Instance; quests && MyAvatar) {
    quests->DropOffPassenger(MyAvatar->MyType, now_empty);
  }
}

Asset<Sprite> EoPassenger::Face() const { return MyAvatar ? MyAvatar->MySprite : Asset<Sprite>(); }

void EoPassenger::DeactiveShipmentBaseForTutorial() {
  // Must follow Spawn, which clears the lesson flag and draws the parcel anew.
  TutorialPassenger = true;
  WithShipment = false;
  ShipmentIconObj->SetActive(false);
}

void EoPassenger::OnRunCrashed() {
  IsLiked = false;
  OnDislike.Raise();
}

void EoPassenger::SetFigureBool(std::string_view name, bool value) {
  if (MyAvatar && MyAvatar->MyAnimator) MyAvatar->MyAnimator->SetBool(name, value);
}

}  // namespace kolvar
