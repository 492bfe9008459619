/*
 * Holds three independent pieces of the run's look. GP_Weather switches effects to match the
 * current weather. ScreenDirt throws pooled drops on the glass, which fade by themselves or are
 * carried off by the wiper, and each drop reports back when it ends. ShadowArea lends pooled
 * shadows to colliders inside it and takes them back when they leave or disappear.
 */
#include "run/hud/weather.h"

#include <algorithm>

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/boot/env_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(GP_Weather)
KOLVAR_COMPONENT(ScreenDirt_Drop)
KOLVAR_COMPONENT(ScreenDirt)
KOLVAR_COMPONENT(ShadowAgent)
KOLVAR_COMPONENT(ShadowArea)

void GP_Weather::Check() {
  const EnvManager::WeatherType weather =
      EnvManager::Instance ? EnvManager::Instance->CurrentWeather : EnvManager::WeatherType::Sunny;
  const bool rain = weather == EnvManager::WeatherType::Rainy;
  const bool snow = weather == EnvManager::WeatherType::Snowy;
  ScreenSunEffect->SetActive(!rain && !snow);
  for (const Ref<Node>& node : RainObj) node->SetActive(rain);
  for (const Ref<Node>& node : SnowObj) node->SetActive(snow);
  if (CameraRenderer* lens = MyCameraRenderer ? MyCameraRenderer.Get() : FindLens()) {
    lens->SetEnabled(rain || snow);
    if (rain || snow) lens->Own().floats["_Mode"] = snow ? 1.f : 0.f;
  }
  ScreenIceEffect->SetActive(snow);
  if (rain) RainSfx->Play();
}

// Keeps what it finds, so later calls to Check skip the search; with no main camera it stays null
// and the lens is left alone.
CameraRenderer* GP_Weather::FindLens() {
  // The lens sits on the run's camera, which the interface's template cannot name.
  if (Camera* camera = Camera::Main()) MyCameraRenderer = camera->GetNode()->Get<CameraRenderer>();
  return MyCameraRenderer;
}

// The argument is ignored: the strength is read from the slider itself and goes to both the car's
// materials and MyMaterial.
void GP_Weather::ChangeSnowValue(float /*value*/) {
  if (!S) return;
  for (const Asset<Material>& material : CarMaterial) {
    if (material) material->floats["_LayerStrength"] = S->Value();
  }
  if (MyMaterial) MyMaterial->floats["_LayerStrength"] = S->Value();
}

// Puts the tuning material on the body's renderers, so that ChangeSnowValue shows on the car
// through MyMaterial.
void GP_Weather::SetToCar() {
  GamePlay* run = GamePlay::Instance;
  if (!run || !run->MyCar || !run->MyCar->BodyClass || !MyMaterial) return;
  for (const Ref<MeshRenderer>& renderer : run->MyCar->BodyClass->MeshRenderers) {
    if (renderer) renderer->material = MyMaterial;
  }
}

void ScreenDirt_Drop::Active(ScreenDirt& parent, Vec2 position, float delay) {
  Parent = &parent;
  // Taken at once although the drop appears after the delay; otherwise the same splash could draw
  // it from the pool twice.
  isSelected = true;
  GetNode()->SetLocalPosition(Vec3(position, 0));
  GetNode()->SetLocalEuler(Vec3(0, 0, Random::Range(0.f, 360.f)));
  VisualRect->SetLocalScale(Random::Range(0.5f, 1.5f));
  if (!Sprites.empty()) MyImage->sprite = Random::Pick(Sprites);
  MyImage->color = StartColor;
  Delay("_Active", delay, [this] { _Active(); });
}

void ScreenDirt_Drop::_Active() {
  currentTime = 0;
  isActive = true;
  GetNode()->SetActive(true);
}

// Moves the clock alone; the next OnFrame recolours or ends the drop. With a MaxTime of 6, a tap
// at 1 s jumps to 4 s and a second one finishes it.
void ScreenDirt_Drop::OnClick() { currentTime += MaxTime / 2; }

void ScreenDirt_Drop::OnFrame() {
  if (!isActive) return;
  currentTime += Time::Delta();
  const float flow = MaxTime > 0 ? currentTime / MaxTime : 1;
  if (flow >= 1) return Deactive();
  MyImage->color = StartColor + (EndColor - StartColor) * Clamp01(flow);
}

void ScreenDirt_Drop::Deactive() {
  isActive = false;
  isSelected = false;
  // A drop wiped before its delay is over would otherwise switch itself on after going back to the
  // pool.
  CancelDelayed("_Active");
  GetNode()->SetActive(false);
  if (Parent) Parent->OnDeactiveDrop(*this);
}

ScreenDirt_Drop* ScreenDirt::GetFreeDrop() const {
  for (const Ref<ScreenDirt_Drop>& drop : Drops) {
    if (!drop->isSelected) return drop;
  }
  return nullptr;
}

bool ScreenDirt::checkLastDistance(Vec2 point, float distance) const {
  return std::any_of(last.begin(), last.end(),
                     [&](Vec2 other) { return glm::distance(point, other) < distance; });
}

void ScreenDirt::Drop() {
  SplashSfx->pitch = Random::Effects().Range(0.95f, 1.05f);
  SplashSfx->Play();
  // Spacing counts within one splash; older drops may be overlapped.
  last.clear();
  const int count = Random::Range(2, 4);
  for (int i = 0; i < count; ++i) {
    ScreenDirt_Drop* drop = GetFreeDrop();
    if (!drop) continue;
    Vec2 point(Random::Range(MinX, MaxX), Random::Range(MinY, MaxY));
    // A crowded drop moves sideways, into the part of the width that is this drop's share.
    const float share = (MaxX - MinX) / static_cast<float>(count);
    // Two drops over -560 to 560 give a share of 560, so the second splits at 0.
    const float split = MinX + share * static_cast<float>(i);
    // The height stays as first drawn. After the last redraw the point is kept even if it is still
    // too close, so a crowded splash cannot hang the loop.
    for (int redraw = 0; redraw <= kMostRedraws && checkLastDistance(point, kApart); ++redraw) {
      point.x = Random::Value() < 0.5f ? Random::Range(split, MaxX) : Random::Range(MinX, split);
      if (redraw == kMostRedraws) break;
    }
    last.push_back(point);
    drop->GetNode()->SetParent(DirtScreenParent, Node::Keep::LocalPose);
    drop->GetNode()->SetSiblingIndex(0);
    drop->Active(*this, point, static_cast<float>(i) * kDropDelay);
    ActiveDrops.push_back(drop);
  }
}

void ScreenDirt::Clean() {
  for (const Ref<ScreenDirt_Drop>& drop : ActiveDrops) {
    if (!drop) continue;
    // From here the drop travels with the wiper. It keeps fading until OnWiperClean ends it.
    drop->GetNode()->SetParent(CleanScreenParent);
    drop->GetNode()->SetSiblingIndex(0);
    drop->GetNode()->SetLocalScale(1);
    CleaningDrops.push_back(drop);
  }
  ActiveDrops.clear();
  WiperSfx->Play();
  MyAnimator->SetTrigger("Clean");
}

void ScreenDirt::OnWiperClean() {
  // A copy is walked because Deactive calls OnDeactiveDrop, which erases from CleaningDrops and
  // would upset a loop over it.
  const std::vector<Ref<ScreenDirt_Drop>> wiped = CleaningDrops;
  for (const Ref<ScreenDirt_Drop>& drop : wiped) {
    if (drop) drop->Deactive();
  }
}

void ScreenDirt::OnDeactiveDrop(ScreenDirt_Drop& drop) {
  std::erase_if(CleaningDrops, [&](const Ref<ScreenDirt_Drop>& d) { return d == &drop; });
  drop.GetNode()->SetParent(DirtScreenParent);
}

void ScreenDirt::OnFrame() {
  const Input& input = Input::Get();
  if (KOLVAR_DEBUG_KEYS && input.KeyPressed(Key::P)) Drop();
  if (KOLVAR_DEBUG_KEYS && input.KeyPressed(Key::L)) Clean();

  // A release near a drop hurries it, whatever lies over it.
  for (const Ref<ScreenDirt_Drop>& drop : Drops) {
    if (!drop->isActive) continue;
    const Vec2 at = Vec2(drop->GetNode()->Position());
    // One release hurries every drop within reach, and several fingers lifted in one frame each
    // count.
    for (const InputEvent& event : input.Events()) {
      if (event.type == InputEvent::Type::FingerUp &&
          glm::distance(event.position, at) <= ScreenDirt_Drop::kTapReach)
        drop->OnClick();
    }
  }
}

void ShadowAgent::Active(float y, Collider& target) {
  _y = y;
  MyTarget = &target;
  const Collider::Bounds bounds = target.WorldBounds();
  const Vec3 scale = GetNode()->LocalScale();
  // The size is taken once, here; RefreshPos just moves and turns the shadow.
  GetNode()->SetLocalScale(Vec3(bounds.size.x, scale.y, bounds.size.z));
  GetNode()->SetActive(true);
  RefreshPos();
}

void ShadowAgent::RefreshPos() {
  if (!MyTarget) return;
  const Collider::Bounds bounds = MyTarget->WorldBounds();
  // The height stays fixed while the target rises or falls, and below just the turn about y is
  // copied.
  GetNode()->SetPosition(Vec3(bounds.center.x, _y, bounds.center.z));
  Vec3 euler = GetNode()->Euler();
  euler.y = MyTarget->GetNode()->Euler().y;
  GetNode()->SetEuler(euler);
}

void ShadowAgent::Deactive() {
  MyTarget = nullptr;
  GetNode()->SetActive(false);
}

void ShadowAgent::OnLateFrame() {
  if (!DontUpdate) RefreshPos();
}

void ShadowArea::OnStart() {
  for (int i = 0; i < Count; ++i) {
    ShadowAgent* agent = Shadow.Instantiate(GetNode());
    agent->GetNode()->SetActive(false);
    Agents.push_back(agent);
  }
}

ShadowAgent* ShadowArea::GetFree() const {
  for (const Ref<ShadowAgent>& agent : Agents) {
    // An inactive node marks a free shadow, so Active and Deactive must go on switching the node.
    if (!agent->GetNode()->IsActive()) return agent;
  }
  return nullptr;
}

void ShadowArea::OnTriggerEnter(Collider& other) {
  if (!Layers.Contains(other.GetNode()->Layer())) return;
  if (std::find(Os.begin(), Os.end(), Ref<Collider>(&other)) != Os.end()) return;
  // Recorded even when no shadow is free: with a pool of 8, a ninth collider goes without until it
  // leaves and enters again.
  Os.push_back(&other);
  if (ShadowAgent* agent = GetFree()) {
    ActiveAgents.push_back(agent);
    agent->Active(Y, other);
  }
}

void ShadowArea::OnTriggerExit(Collider& other) {
  auto found = std::find(Os.begin(), Os.end(), Ref<Collider>(&other));
  if (found == Os.end()) return;
  Os.erase(found);
  std::erase_if(ActiveAgents, [&](const Ref<ShadowAgent>& agent) {
    if (!agent->Follows(other)) return false;
    agent->Deactive();
    return true;
  });
}

void ShadowArea::OnFrame() {
  // Returns shadows whose target is gone or switched off, without waiting for an exit.
  std::erase_if(ActiveAgents, [](const Ref<ShadowAgent>& agent) {
    if (agent->HasTarget()) return false;
    agent->Deactive();
    return true;
  });
}

}  // namespace kolvar
