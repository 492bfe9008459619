/*
 * Shares a fixed set of screen markers among the points that want one. A point that is enabled
 * borrows a marker missing from ActiveVisuals or joins reserve_; one that is disabled gives its
 * marker back, and shortly after the front of the line is served. A lent marker recomputes its
 * canvas position in its late frame and passes taps to its point, provided the character can move.
 */
#include "story/street/story_ip_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "story/street/interactive_point.h"
#include "story/street/story_game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_IPVisual)
KOLVAR_COMPONENT(Story_IPManager)

namespace {

/// Seconds a marker that was let go takes to disappear.
constexpr float kDeactivateSeconds = 2;

}  // namespace

void Story_IPVisual::Active(Vec3 position, InteractivePoint* point) {
  timer_ = 0;
  IsActive = true;
  position_ = position;
  // A marker that was just let go can still be switched on while it fades, so it goes off first to
  // make this a fresh start.
  GetNode()->SetActive(false);
  GetNode()->SetActive(true);
  MyPoint = point;
  point->Visual = this;
  // Named after what it serves, so that it can be told apart among the others.
  GetNode()->SetName("Marker_" + point->GetNode()->Name());
  if (Icon) {
    // The default is saved on the first loan alone, before the icon is replaced; saved later, it
    // could be an earlier point's icon.
    if (!has_default_) default_icon_ = Icon->sprite;
    has_default_ = true;
    Icon->sprite = point->MarkerIcon ? point->MarkerIcon : default_icon_;
  }
  open_ = false;
  MyButton->interactable = true;
  // Places the marker now, so that it does not wait for the next late frame at its previous
  // position.
  OnLateFrame();
}

void Story_IPVisual::Deactive() {
  timer_ = 0;
  IsActive = false;
  GetNode()->SetName("Marker");
  MyAnimator->SetTrigger("Deactive");
}

void Story_IPVisual::SetOpen(bool open) {
  open_ = open;
  MyButton->interactable = !open;
  MyAnimator->SetBool("Open", open);
}

void Story_IPVisual::OnClick() {
  if (!Story_IPManager::Instance || !Story_IPManager::Instance->CanClick()) return;
  if (open_ || !IsActive || !MyPoint) return;
  MyPoint->OnClick();
}

void Story_IPVisual::DeactivatingAnimationEnd() {
  // A marker lent again during its fade has IsActive set, so a late end of the old animation
  // leaves it on.
  if (!IsActive) GetNode()->SetActive(false);
}

void Story_IPVisual::OnLateFrame() {
  if (!IsActive) {
    timer_ += Time::Delta();
    if (timer_ > kDeactivateSeconds) DeactivatingAnimationEnd();
  }
  if (!Story_IPManager::Instance) return;
  // The marker follows its point, which may walk or be carried by the camera's movement.
  if (MyPoint) position_ = MyPoint->GetPos();
  MyRect->SetOffset(Story_IPManager::Instance->CanvasPoint(position_, *MyRect));
}

bool Story_IPManager::CanClick() const {
  return Story_GamePlay::Instance && Story_GamePlay::Instance->CanMove();
}

Vec2 Story_IPManager::CanvasPoint(Vec3 world, const Rect& marker) const {
  const Vec3 screen = SceneCamera->WorldToScreen(world + MarkerOffset);
  const Rect* parent = marker.GetNode()->Parent()->Get<Rect>();
  return parent ? parent->ScreenToLocal(Vec2(screen)) : Vec2(screen);
}

Story_IPVisual* Story_IPManager::FreeVisual() const {
  for (const Ref<Story_IPVisual>& visual : Visuals) {
    // A fading marker counts as free, since OnDisableIP takes it out of ActiveVisuals at once.
    if (visual && std::ranges::find(ActiveVisuals, visual) == ActiveVisuals.end()) return visual;
  }
  return nullptr;
}

void Story_IPManager::Lend(Story_IPVisual& visual, InteractivePoint& point) {
  visual.Active(point.GetPos(), &point);
  ActiveVisuals.push_back(&visual);
}

void Story_IPManager::OnEnableIP(InteractivePoint* point) {
  if (Story_IPVisual* free = FreeVisual()) return Lend(*free, *point);
  const bool waiting = std::ranges::any_of(
      reserve_, [point](const Ref<InteractivePoint>& other) { return other.Get() == point; });
  if (!waiting) reserve_.push_back(point);
}

void Story_IPManager::OnDisableIP(InteractivePoint* point) {
  std::erase_if(reserve_, [point](const Ref<InteractivePoint>& waiting) {
    return !waiting || waiting.Get() == point;
  });
  std::erase_if(ActiveVisuals, [point](const Ref<Story_IPVisual>& visual) {
    if (!visual || visual->MyPoint.Get() != point) return false;
    visual->Deactive();
    visual->MyPoint = nullptr;
    return true;
  });
  if (point->Visual && !point->Visual->IsActive) point->Visual = nullptr;
  // With three markers and points A to D enabled in turn, D waits; disabling B frees its marker,
  // and 0.1 seconds later D gets it.
  Delay("checkForReserves", 0.1f, [this] { CheckForReserves(); });
}

void Story_IPManager::CheckForReserves() {
  std::erase_if(reserve_, [](const Ref<InteractivePoint>& waiting) { return !waiting; });
  if (reserve_.empty()) return;
  Story_IPVisual* free = FreeVisual();
  if (!free) return;
  // Held in a Ref of its own, because erase removes the queue's entry before the point is used.
  Ref<InteractivePoint> first = reserve_.front();
  reserve_.erase(reserve_.begin());
  Lend(*free, *first);
}

}  // namespace kolvar
