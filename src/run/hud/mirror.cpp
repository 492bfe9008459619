/*
 * Pairs a boarding passenger with a hidden face and an open seat, flies the face in, and flies it
 * out again at the drop-off. AddPassenger picks both and RemovePassenger finds the face by its
 * rider; in between, the rider's events drive the base's fill and colour. Both flights share one
 * set of lerp fields, which OnFrame advances before it runs the stored callback. An active node is
 * what marks a face as taken.
 */
#include "run/hud/mirror.h"

#include <algorithm>

#include "core/tables/specials_db.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "run/hud/hud_colors.h"
#include "run/hud/near_miss.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_Mirror_Avatar)
KOLVAR_COMPONENT(GamePlay_UI_Mirror)

void GamePlay_UI_Mirror_Avatar::Active(MirrorRider& rider, Ref<Rect> seat, Vec2 from,
                                       Callback<> end) {
  ParticleObj->SetActive(false);
  GetNode()->SetActive(true);
  rider_ = &rider;
  // rider_ is a plain pointer and can't tell when the rider is gone, so a Ref to the same object,
  // reached by a cast across from the interface, stands guard for it.
  rider_lifetime_ = dynamic_cast<Object*>(&rider);
  rider.TripDistanceChanged().Add(this, &GamePlay_UI_Mirror_Avatar::Passenger_OnChangeTripDistance);
  rider.Disliked().Add(this, &GamePlay_UI_Mirror_Avatar::Passenger_OnDislike);
  AvatarImage->sprite = rider.Face();
  BaseColor->fill = 0;
  BaseColor->color = kLevelGreen;
  LikeObj->SetActive(false);
  // Placed before _lerp, which takes its start from where the node is now.
  GetNode()->SetPosition(Vec3(from, 0));
  _targetRect = seat;
  const Vec3 target = seat ? seat->GetNode()->Position() : Vec3(from, 0);
  _lerp(target, kBoardSeconds, [this, end = std::move(end)] {
    LikeObj->SetActive(true);
    if (_targetRect) GetNode()->SetParent(_targetRect->GetNode());
    if (end) end();
  });
}

void GamePlay_UI_Mirror_Avatar::Deactive(Node& parent, Vec2 to, Callback<> end) {
  GetNode()->SetActive(true);
  Deactive_end = std::move(end);
  GetNode()->SetParent(&parent);
  _lerp(Vec3(to, 0), kLeaveSeconds, [this] { _deactive(); });
}

void GamePlay_UI_Mirror_Avatar::_lerp(Vec3 target, float seconds, Callback<> end) {
  lerpEnd = std::move(end);
  lerpT = 0;
  lerpTarget = target;
  lerpStart = GetNode()->Position();
  lerpD = seconds;
  isLerp = true;
}

void GamePlay_UI_Mirror_Avatar::OnFrame() {
  if (!isLerp) return;
  lerpT += Time::Delta();
  // After 0.25 s of a 1 s flight flow is 0.25, a quarter of the way. A duration of zero skips the
  // division and lands on the next frame.
  const float flow = lerpD > 0 ? lerpT / lerpD : 1;
  if (flow < 1) {
    GetNode()->SetPosition(lerpStart + (lerpTarget - lerpStart) * Clamp01(flow));
    return;
  }
  GetNode()->SetPosition(lerpTarget);
  // Cleared before the callback, so that a flight started from there isn't stopped again.
  isLerp = false;
  CallOnce(lerpEnd);
}

void GamePlay_UI_Mirror_Avatar::StopListening() {
  // The events belong to the rider; once it is destroyed there is nothing to unsubscribe from.
  if (!rider_ || !rider_lifetime_) return;
  rider_->TripDistanceChanged().Remove(this);
  rider_->Disliked().Remove(this);
}

void GamePlay_UI_Mirror_Avatar::_deactive() {
  // StopListening still needs rider_, so it comes before the reset. The node hides last, which
  // keeps the face taken while the callback runs.
  StopListening();
  rider_ = nullptr;
  CallOnce(Deactive_end);
  GetNode()->SetActive(false);
}

void GamePlay_UI_Mirror_Avatar::Passenger_OnChangeTripDistance(float ratio) {
  if (ratio <= 1) {
    BaseColor->fill = ratio;
    BaseColor->color = kLevelGreen;
    return;
  }
  BaseColor->fill = 1;
  if (ratio <= 2) {
    // A ratio of 1.5 shows a full base halfway from green to yellow, with the animation at speed
    // 1.5.
    const float c = Clamp01(ratio - 1);
    BaseColor->color = Lerp(kLevelGreen, kLevelYellow, c);
    MyAnimator->SetBool("Ready", true);
    MyAnimator->SetFloat("Speed", 1 + c);
    ParticleObj->SetActive(true);
  } else {
    // At 2.4 the colour is 0.4 of the way from yellow to red; the clamp holds the speed at 3 for
    // higher ratios.
    const float c = Clamp01(ratio - 2);
    BaseColor->color = Lerp(kLevelYellow, kLevelRed, c);
    MyAnimator->SetFloat("Speed", 2 + c);
  }
}

void GamePlay_UI_Mirror_Avatar::Passenger_OnDislike() { LikeAnimator->SetBool("Hide", true); }

void GamePlay_UI_Mirror::OnCreate() { TargetSeatBools.assign(TargetSeats.size(), false); }

GamePlay_UI_Mirror_Avatar* GamePlay_UI_Mirror::GetFreeAvatar() const {
  for (const auto& avatar : Avatars) {
    if (avatar->IsFree()) return avatar;
  }
  return nullptr;
}

GamePlay_UI_Mirror_Avatar* GamePlay_UI_Mirror::GetPassengerAvatar(const MirrorRider& rider) const {
  for (const auto& avatar : Avatars) {
    if (!avatar->IsFree() && avatar->Shows(rider)) return avatar;
  }
  return nullptr;
}

Ref<Rect> GamePlay_UI_Mirror::GetFreeTargetSeat() {
  for (size_t i = 0; i < TargetSeats.size(); ++i) {
    if (!TargetSeatBools[i]) {
      TargetSeatBools[i] = true;
      return TargetSeats[i];
    }
  }
  // The extra seat comes last, and whether it was bought is asked only once the ordinary seats are
  // full.
  if (ExtraSeat && !ExtraSeatBool &&
      SpecialsDB::Instance->IsBought(SpecialsDB::Type::ExtraPassenger)) {
    ExtraSeatBool = true;
    return ExtraSeat;
  }
  return nullptr;
}

void GamePlay_UI_Mirror::SetFreeTargetSeat(const Ref<Rect>& seat) {
  if (!seat) return;
  if (seat == ExtraSeat) {
    ExtraSeatBool = false;
    return;
  }
  for (size_t i = 0; i < TargetSeats.size(); ++i) {
    if (TargetSeats[i] == seat) TargetSeatBools[i] = false;
  }
}

int GamePlay_UI_Mirror::TakenSeats() const {
  return static_cast<int>(std::count(TargetSeatBools.begin(), TargetSeatBools.end(), true)) +
         (ExtraSeatBool ? 1 : 0);
}

void GamePlay_UI_Mirror::AddPassenger(MirrorRider& rider, Vec3 from, Callback<> end) {
  // The face is sought before the seat, because GetFreeTargetSeat marks the seat it returns as
  // taken.
  GamePlay_UI_Mirror_Avatar* avatar = GetFreeAvatar();
  if (!avatar) {
    Log::Error("Not find free avatar.");
    return;
  }
  Ref<Rect> seat = GetFreeTargetSeat();
  // A face with nowhere to sit would hang in the air for the whole trip.
  if (!seat) {
    Log::Warning("The mirror has no seat left.");
    return;
  }
  avatar->Active(rider, seat, Vec2(WorldToUISpace(from)), std::move(end));
}

void GamePlay_UI_Mirror::RemovePassenger(MirrorRider& rider, Vec3 to, Callback<> end) {
  GamePlay_UI_Mirror_Avatar* avatar = GetPassengerAvatar(rider);
  // A rider who never got a face still gets out: the cab waits for this before it drives on.
  if (!avatar) {
    if (end) end();
    return;
  }
  avatar->Deactive(*MyRect, Vec2(WorldToUISpace(to)), std::move(end));
  // The seat opens at once, while the old face is still flying out.
  SetFreeTargetSeat(avatar->Seat());
}

}  // namespace kolvar
