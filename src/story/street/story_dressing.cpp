/*
 * Runs the street's scenery: drifting clouds, ambient loops, background layers, people who turn or
 * walk, and the arrow towards the car. Cloud cycles, fades and walks are started by one call and
 * then carried on a little in each frame. The two walking classes share StreetWalk for the motion
 * and NextPositionReached for choosing the next spot. They hear of story events through
 * EventManager, adding their listeners when enabled and removing them when destroyed.
 */
#include "story/street/story_dressing.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "story/events/event_manager.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_Sky)
KOLVAR_COMPONENT(Story_AmbientSfx)
KOLVAR_COMPONENT(PerspectiveObj)
KOLVAR_COMPONENT(PerspectiveObj_Fix)
KOLVAR_COMPONENT(Story_NPC)
KOLVAR_COMPONENT(Story_NPC_Move)
KOLVAR_COMPONENT(Story_NPC_Move2)
KOLVAR_COMPONENT(Story_CarLocator)

using GameEvents::EventManager;

namespace {

constexpr float kSkyCycleSeconds = 4.5f;
constexpr float kAmbientFadeSeconds = 1;
/// A loop faded below this is stopped.
constexpr float kSilent = 0.05f;
/// Smaller movements of the camera add up until they pass this.
constexpr float kLayerStep = 0.005f;

float Between(Vec2 span) { return Random::Effects().Range(span.x, span.y); }

}  // namespace

// Gives the cloud a new random height and speed but keeps its z, and so its depth.
void Story_Sky::PlaceCloud(Node& cloud, float x, float& speed) {
  const Vec3 at = cloud.LocalPosition();
  cloud.SetLocalPosition(Vec3(x, Between(LimitY), at.z));
  speed = Between(Speeds);
}

void Story_Sky::StartCycle(Callback<> end) {
  cycling_ = true;
  CloudSpeeds.clear();
  for (const Ref<Node>& cloud : Clouds) {
    float speed = 0;
    if (cloud) PlaceCloud(*cloud, Between(LimitX), speed);
    // A missing cloud still gets a speed of 0, so that both lists keep the same indices.
    CloudSpeeds.push_back(speed);
  }
  end_ = std::move(end);
  if (SkyAnimator) SkyAnimator->SetTrigger("Change");
  Delay("EndCycle", kSkyCycleSeconds, [this] {
    CloudSpeeds.clear();
    cycling_ = false;
    // The callback is copied before the call because it may start another cycle, which replaces
    // end_ while the old one is still running.
    if (Callback<> call = end_) call();
  });
}

void Story_Sky::OnFrame() {
  if (!cycling_) return;
  for (size_t i = 0; i < Clouds.size() && i < CloudSpeeds.size(); ++i) {
    Node* cloud = Clouds[i];
    if (!cloud) continue;
    Vec3 at = cloud->LocalPosition();
    at.x += CloudSpeeds[i] * Time::Delta();
    cloud->SetLocalPosition(at);
    // A cloud that leaves re-enters at the minimum x: with limits of -10 and 10, one that reaches
    // 10.02 goes back to -10.
    if (at.x > LimitX.y || at.x < LimitX.x) PlaceCloud(*cloud, LimitX.x, CloudSpeeds[i]);
  }
}

void Story_AmbientSfx::OA::SetVolume(float target) {
  Source->Play();
  // The fade starts from the volume heard now, so a change of place in the middle of a fade makes
  // no jump.
  start_ = Source->volume;
  target_ = target;
  elapsed_ = 0;
  fading_ = true;
}

void Story_AmbientSfx::OA::Advance(float seconds) {
  if (!fading_ || !Source) return;
  elapsed_ += seconds;
  const float share = elapsed_ / kAmbientFadeSeconds;
  // Fading from 0.4 to 0 over one second gives 0.3 after 0.25 s. The cap on the share makes a long
  // last frame end exactly on the target.
  Source->volume = start_ + std::min(share, 1.f) * (target_ - start_);
  if (share < 1) return;
  fading_ = false;
  if (target_ < kSilent) Source->Stop();
}

void Story_AmbientSfx::PlayOther(OtherType type) {
  // Every loop of the chosen type rises to its own volume, and the rest fade to 0.
  for (OA& loop : Others) loop.SetVolume(loop.Type == type ? loop.TargetVolume : 0.f);
}

void Story_AmbientSfx::OnFrame() {
  for (OA& loop : Others) loop.Advance(Time::Delta());
}

// Without this starting value, the first late frame would take the target's whole x for movement.
void PerspectiveObj::OnStart() { last_x_ = Target->Position().x; }

void PerspectiveObj::OnLateFrame() {
  const float now = Target->Position().x;
  const float moved = last_x_ - now;
  // Returning before last_x_ is updated keeps small movements: steps of 0.002 are held back twice,
  // and the third moves the layer for all 0.006.
  if (std::abs(moved) <= kLayerStep) return;
  MyTransform->Move(MyTransform->Right() * (moved * Ratio));
  last_x_ = now;
}

void PerspectiveObj_Fix::OnStart() {
  start_x_ = MyTransform->Position().x;
  Place();
}

void PerspectiveObj_Fix::OnLateFrame() { Place(); }

void PerspectiveObj_Fix::Place() {
  // Worked out from the starting x each time, so no rounding error builds up. With a start of 10,
  // a target at 4 and a ratio of 0.5, the layer stands at 13.
  float x = start_x_ + (start_x_ - Target->Position().x) * Ratio;
  if (x < MinX) {
    x = MinX;
  } else if (x > MaxX) {
    x = MaxX;
  }
  Vec3 at = MyTransform->Position();
  at.x = x;
  MyTransform->SetPosition(at);
}

void Story_NPC::LookAtPlayer(float x) {
  Node& figure = Figure();
  // LookNormal restores this scale, which is zero until the first LookAtPlayer, so the two must be
  // called in that order.
  stored_scale_ = figure.LocalScale();
  const float facing = x > figure.Position().x ? Normal : -Normal;
  figure.SetLocalScale(Vec3(facing, 1, 1));
}

void Story_NPC::LookNormal() { Figure().SetLocalScale(stored_scale_); }

void Story_NPC_Move::OnEnable() {
  if (!set_up_) SetUp();
  // Being enabled again adds no second set of listeners. If there was no EventManager yet, the
  // next enabling tries again.
  if (listening_ || !EventManager::Instance) return;
  listening_ = true;
  auto refresh = [this](const std::string&, bool) { Refresh(); };
  EventManager::Instance->OnAddNewTriggerEvent.Add(this, refresh);
  EventManager::Instance->OnUpdateTriggerEvent.Add(this, refresh);
  EventManager::Instance->OnStartTriggerEvent.Add(this, refresh);
}

void Story_NPC_Move::OnDestroy() {
  if (!EventManager::Instance) return;
  EventManager::Instance->OnAddNewTriggerEvent.Remove(this);
  EventManager::Instance->OnUpdateTriggerEvent.Remove(this);
  EventManager::Instance->OnStartTriggerEvent.Remove(this);
}

void Story_NPC_Move::SetUp() {
  if (set_up_) return;
  set_up_ = true;
  index_ = -1;
  // The loop goes on past gaps, so the last position whose event exists wins: with the events of
  // positions 0 and 2, the person stands at 2. They are put there directly, without a walk.
  for (int i = 0; i < std::ssize(Positions); ++i) {
    if (!EventManager::Exists(Positions[i].Event)) continue;
    Vec3 at = Person->Position();
    at.x = Positions[i].X;
    Person->SetPosition(at);
    index_ = i;
  }
}

void StreetWalk::Begin(float from_x, float to_x, float seconds_a_unit) {
  from_ = from_x;
  to_ = to_x;
  elapsed_ = 0;
  // From 2 to 6 at 0.5 seconds a unit takes 2 s, so Step gives 3 after 0.5 s.
  duration_ = std::abs(from_ - to_) * seconds_a_unit;
  walking = true;
}

float StreetWalk::Step(float delta) {
  elapsed_ += delta;
  // A walk of no length has a duration of 0; it counts as finished at once instead of being
  // divided by.
  const float share = duration_ > 0 ? elapsed_ / duration_ : 1.f;
  if (share < 1) return from_ + share * (to_ - from_);
  walking = false;
  return to_;
}

namespace {

/// Moves `index` on to the next position once that position's event exists.
template <class Position>
bool NextPositionReached(const std::vector<Position>& positions, int& index) {
  // Moves on by one position a call, even if later events exist too. An index of -1 means that no
  // position has been reached, and leads to position 0.
  if (index + 1 >= std::ssize(positions)) return false;
  if (!EventManager::Exists(positions[index + 1].Event)) return false;
  index += 1;
  return true;
}

}  // namespace

void Story_NPC_Move::Refresh() {
  if (!NextPositionReached(Positions, index_)) return;
  // Starts from where the person stands, so an event that arrives during a walk redirects it
  // without a jump.
  walk_.Begin(Person->Position().x, Positions[index_].X, Speed);
  if (PersonAnimator) PersonAnimator->SetBool("Walk", true);
}

void Story_NPC_Move::OnFrame() {
  if (!walk_.walking) return;
  Vec3 at = Person->Position();
  at.x = walk_.Step(Time::Delta());
  Person->SetPosition(at);
  if (!walk_.walking && PersonAnimator) PersonAnimator->SetBool("Walk", false);
}

void Story_NPC_Move2::OnEnable() {
  if (!set_up_) {
    set_up_ = true;
    Run(SetUp());
  }
  if (listening_ || !EventManager::Instance) return;
  listening_ = true;
  EventManager::Instance->OnAddNewTriggerEvent.Add(this,
                                                   [this](const std::string&, bool) { Refresh(); });
}

void Story_NPC_Move2::OnDestroy() {
  if (EventManager::Instance) EventManager::Instance->OnAddNewTriggerEvent.Remove(this);
}

Sequence Story_NPC_Move2::SetUp() {
  // The events are looked up after this wait, so those added during it count when the person is
  // placed.
  co_await Seconds(0.1f);
  index_ = -1;
  for (int i = 0; i < std::ssize(Positions); ++i) {
    if (!EventManager::Exists(Positions[i].Event)) continue;
    PlaceAt(Positions[i].X);
    index_ = i;
  }
}

void Story_NPC_Move2::PlaceAt(float x) {
  Vec3 at = Person->Position();
  Vec3 scale = Person->LocalScale();
  // Must be compared before at.x is overwritten. Taking the absolute value first keeps the
  // figure's size, whichever way it faced before.
  scale.x = x > at.x ? std::abs(scale.x) : -std::abs(scale.x);
  Person->SetLocalScale(scale);
  at.x = x;
  Person->SetPosition(at);
}

void Story_NPC_Move2::Refresh() {
  if (!NextPositionReached(Positions, index_)) return;
  walk_.Begin(Person->Position().x, Positions[index_].X, Speed);
}

void Story_NPC_Move2::OnFrame() {
  if (!walk_.walking) return;
  if (PersonAnimator && !PersonAnimator->GetBool("Walk")) PersonAnimator->SetBool("Walk", true);
  PlaceAt(walk_.Step(Time::Delta()));
  if (walk_.walking) return;
  if (PersonAnimator) PersonAnimator->SetBool("Walk", false);
  const std::string& arrived = Positions[index_].EndEvent;
  // An event that already exists is not added again. This comes after the walk has been closed, so
  // a new walk that the event may set off is not stopped by the lines above.
  if (!arrived.empty() && !EventManager::Exists(arrived)) {
    EventManager::Instance->AddEvent(arrived, false);
  }
}

Story_CarLocator::Placement Story_CarLocator::Place(float viewport_x, float canvas_width,
                                                    float half_arrow, float signed_angle) {
  // Measures from the canvas centre: on a canvas 1000 wide with a half arrow of 50, viewport 0.5
  // gives 0 and hides the arrow, while 1.2 gives 700, which is held at 450 and shown.
  const float a = viewport_x * canvas_width - canvas_width / 2;
  const float low = half_arrow - canvas_width / 2;
  const float high = canvas_width / 2 - half_arrow;
  Placement placement{std::max(low, std::min(a, high)), a >= low && a <= high};
  // For a car behind the camera the projected x does not tell the side, so the angle's sign picks
  // the edge: 120 gives low, -120 gives high.
  if (std::abs(signed_angle) > 90) placement.x = signed_angle > 0 ? low : high;
  return placement;
}

void Story_CarLocator::OnFrame() {
  if (!Car) return;
  const Vec3 v = Car->Position() - SceneCamera->GetNode()->Position();
  const Vec3 f = SceneCamera->GetNode()->Forward();
  float angle = 0;
  // With the car at the camera's own position there is no direction to measure, and the angle
  // stays 0 instead of dividing by zero.
  if (glm::length(v) * glm::length(f) >= 1e-15f) {
    angle = glm::degrees(
        std::acos(std::clamp(glm::dot(v, f) / (glm::length(v) * glm::length(f)), -1.f, 1.f)));
    // The arc cosine gives only 0 to 180 degrees; the cross product against the up axis supplies
    // the side. The clamp above it keeps rounding from pushing the cosine past 1, where the result
    // would not be a number.
    if (glm::dot(glm::cross(v, f), kUp) < 0) angle = -angle;
  }
  const Placement placement = Place(SceneCamera->WorldToViewport(Car->Position()).x,
                                    CanvasRect->Size().x, Arrow->Size().x / 2, angle);
  if (ArrowAnimator) ArrowAnimator->SetBool("Hide", placement.hide);
  Arrow->SetOffset(Vec2(placement.x, y));
  // The picture points right; at the left edge it is turned round.
  Arrow->GetNode()->SetLocalScale(Vec3(placement.x < 0 ? -1.f : 1.f, 1, 1));
}

}  // namespace kolvar
