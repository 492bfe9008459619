/*
 * Tracks which parts of a car are still in place, derives its health from them and turns its
 * wheels. Creation links the parts to the body and prepares the materials; SetUp then shows what
 * is saved under the car's id. Damage is not counted here: each query asks the parts anew, so the
 * answers follow them without a total to keep in step.
 */
#include "car/model/car_body.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace kolvar {

KOLVAR_COMPONENT(CarBody)
namespace {

/// A wheel's first angle is drawn from these whole degrees, so that a row of cars does not show
/// every hub turned alike.
constexpr int kFirstAngleFrom = 20;
constexpr int kFirstAngleTo = 150;

// References that no longer point at a part are skipped, so callers use the pointers untested and
// sizes count live parts only.
std::vector<CarPart*> Live(const std::vector<Ref<CarPart>>& parts) {
  std::vector<CarPart*> live;
  for (const auto& part : parts) {
    if (part) live.push_back(part.Get());
  }
  return live;
}

CarPart* NearestIntact(const std::vector<Ref<CarPart>>& parts, Vec3 point) {
  std::vector<CarPart*> free;
  for (CarPart* part : Live(parts)) {
    if (!part->IsDropped()) free.push_back(part);
  }
  // The stable sort lets the part listed first win when two are equally far away.
  std::ranges::stable_sort(free, {}, [&](CarPart* part) { return part->GetDistance(point); });
  return free.empty() ? nullptr : free.front();
}

}  // namespace

void CarBody::OnCreate() {
  if (MeshRenderers.empty()) {
    for (MeshRenderer* renderer : GetNode()->GetAllBelow<MeshRenderer>())
      MeshRenderers.push_back(renderer);
  }
  for (const auto& part : DroppableParts_Main)
    if (part) part->MyBody = this;
  for (const auto& part : DroppableParts_Sub)
    if (part) part->MyBody = this;
  // Comes after the renderers are gathered, because it also dresses them.
  PrepareMaterials();
}

void CarBody::Init(std::string unique_name) { SetUp(std::move(unique_name), true); }

void CarBody::InitForMiniGame(std::string unique_name) { SetUp(std::move(unique_name), false); }

void CarBody::SetUp(std::string unique_name, bool hide_dropped) {
  // The name is set before anything is loaded, as saved values such as DropBodyPartCounter are
  // keyed by it.
  UniqueName = std::move(unique_name);
  if (hide_dropped) CheckDroppableParts();
  LoadBuyedColorsData();
  SetTexture(CurrentBodyColor);
  InitAccessories();
}

void CarBody::CheckDroppableParts() {
  for (CarPart* part : AllDroppableParts()) part->Check();
}

std::vector<CarPart*> CarBody::AllDroppableParts() const {
  std::vector<CarPart*> parts = Live(DroppableParts_Main);
  std::ranges::copy(Live(DroppableParts_Sub), std::back_inserter(parts));
  return parts;
}

std::vector<CarPart*> CarBody::AllDamagedParts() const {
  std::vector<CarPart*> damaged;
  std::ranges::copy_if(AllDroppableParts(), std::back_inserter(damaged),
                       [](CarPart* part) { return part->IsDropped(); });
  return damaged;
}

float CarBody::GetBodyHealth() const {
  const auto intact = [](const std::vector<CarPart*>& parts) {
    return static_cast<float>(
        std::ranges::count_if(parts, [](CarPart* p) { return !p->IsDropped(); }));
  };
  const std::vector<CarPart*> main = Live(DroppableParts_Main);
  const std::vector<CarPart*> sub = Live(DroppableParts_Sub);
  // A model without sub parts counts them as all in place.
  const float sub_share = sub.empty() ? 1 : intact(sub) / static_cast<float>(sub.size());
  // With six main parts, one dropped, and four sub parts, two dropped, this is (5 + 0.5) / 7,
  // about 0.79. The added 1 also keeps the divisor above zero for a model without main parts.
  return (intact(main) + sub_share) / (static_cast<float>(main.size()) + 1);
}

CarPart* CarBody::GetFreeMainPart(Vec3 point) const {
  return NearestIntact(DroppableParts_Main, point);
}

CarPart* CarBody::GetFreeSubPart(Vec3 point) const {
  return NearestIntact(DroppableParts_Sub, point);
}

void CarBody::RotateWheels(float speed) {
  // True on the first call with wheels and again whenever their number changes; all of them then
  // get a new random angle, not just the added ones.
  if (wheels_turned_ != Wheels.size()) {
    wheels_turned_ = Wheels.size();
    for (const auto& wheel : Wheels) {
      const int degrees = Random::Effects().Range(kFirstAngleFrom, kFirstAngleTo);
      if (wheel) wheel->Turn({static_cast<float>(degrees), 0, 0});
    }
  }
  // At a speed of 360 and a frame of 0.02 seconds, each wheel turns by 7.2 degrees.
  const float degrees = Time::Delta() * speed;
  for (const auto& wheel : Wheels) {
    if (wheel) wheel->Turn({degrees, 0, 0});
  }
}

Node* CarBody::GetBackWheel() const {
  Node* back = nullptr;
  for (const auto& wheel : Wheels) {
    // World x decides, not the car's own axes, so the answer depends on how the car stands. Of
    // wheels with equal x the first listed stays, and with no live wheel the result is null.
    if (wheel && (!back || wheel->Position().x < back->Position().x)) back = wheel.Get();
  }
  return back;
}

}  // namespace kolvar
