/*
 * Every scroll goes through ScrollBy, which shifts the content's offset along one axis and keeps
 * it within Travel. A drag moves the content at once and adds up in dragged_, which OnLateFrame
 * turns into a speed. Once the drag ends, that speed carries the content on and fades. Reveal,
 * ScrollToStart and the wheel zero the velocity first, so no old glide adds to them.
 */
#include "engine/ui/scroll_list.h"

#include "engine/content/register.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect.h"

namespace kolvar {
namespace {

constexpr float kWheelStep = 70;
/// The share of a glide's speed that is left after a frame.
constexpr float kGlideKept = 0.95f;
// Canvas units a second. Fading alone would never quite reach 0, so a slower glide is stopped.
constexpr float kSlowestGlide = 6;
/// How much of the fling's speed comes from the newest frame of the drag.
constexpr float kFlingResponse = 0.3f;
constexpr float kShortestThumb = 0.12f;

}  // namespace

KOLVAR_COMPONENT(ScrollList, Control)

void ScrollList::Reveal(const Node& item) {
  const Node& list = *GetNode();
  // The boxes read below must be up to date, even for an item added in this frame.
  LayOutNow(*GetNode());
  const Box view = PlacementOf(list).box;
  const Box on_screen = OnScreen(item, PlacementOf(item).box);
  const int axis = Axis();
  // How far the item sticks out at each end; a negative number means that it does not. With a view
  // from 0 to 100 and an item from 120 to 150, `before` is -120 and `beyond` is 50, so the content
  // moves by -50 and the item ends at 70 to 100.
  const float before = view.min[axis] - list.ToLocal(Vec3(on_screen.min, 0))[axis];
  const float beyond = list.ToLocal(Vec3(on_screen.max, 0))[axis] - view.max[axis];
  velocity = {0, 0};
  ScrollBy(std::max(before, 0.f) - std::max(beyond, 0.f));
}

void ScrollList::ScrollToStart() {
  velocity = {0, 0};
  ScrollBy(-content->Offset()[Axis()]);
}

void ScrollList::OnDrag(const Pointer& pointer) {
  // Both points go through the list's present transform, so a scaled list still follows the
  // finger.
  const auto along = [this](Vec2 point) { return GetNode()->ToLocal(Vec3(point, 0))[Axis()]; };
  const float distance = along(pointer.position) - along(pointer.position - pointer.delta);
  dragged_ += distance;
  ScrollBy(distance);
}

bool ScrollList::TakesDrag(Vec2 travel) const {
  // A list that is pressed itself takes travel in either direction, otherwise only travel at least
  // as long along the axis as across it.
  const bool lengthwise = std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
  return (IsPressed() || lengthwise) && CanScroll();
}

bool ScrollList::OnWheel(float notches) {
  if (!bounded || !CanScroll()) return false;
  velocity = {0, 0};
  // Towards the player goes on down a column, and on leftwards along a row.
  ScrollBy(-notches * kWheelStep);
  return true;
}

void ScrollList::OnLateFrame() {
  float& speed = velocity[Axis()];
  // Emptied each frame, so a finger that rests feeds in 0 and the speed drops to 0.7 of itself a
  // frame. A fling thus needs movement just before the release.
  const float dragged = std::exchange(dragged_, 0.f);
  if (IsDragged()) {
    speed = Lerp(speed, dragged / Time::kRealDelta, kFlingResponse);
  } else {
    speed = std::abs(speed) < kSlowestGlide ? 0 : speed * kGlideKept;
    ScrollBy(speed * Time::kRealDelta);
  }
  if (thumb) PlaceThumb();
}

ScrollList::Range ScrollList::Travel() const {
  const int axis = Axis();
  const Box view = PlacementOf(*GetNode()).box;
  const Placement placed = PlacementOf(*content->GetNode());
  // At `low` the high ends of content and view meet, at `high` their low ends. With a view from 0
  // to 100, an origin at 100 and a content box from -300 to 0, the offset may run from 0 to 200.
  // Content that fits would turn the range round, and gets 0 to 0 instead.
  const Range range{view.max[axis] - placed.origin[axis] - placed.box.max[axis],
                    view.min[axis] - placed.origin[axis] - placed.box.min[axis]};
  return range.low < range.high ? range : Range();
}

bool ScrollList::CanScroll() const {
  const Range range = Travel();
  return !bounded || range.low < range.high;
}

void ScrollList::ScrollBy(float distance) {
  Vec2 offset = content->Offset();
  float& along = offset[Axis()];
  along += distance;
  if (bounded) {
    // Runs for a distance of 0 too, so while no drag is on, OnLateFrame brings back content that
    // shrank or was moved past an end. Reaching past an end also stops the glide.
    const Range range = Travel();
    if (along < range.low || along > range.high) velocity = {0, 0};
    along = Clamp(along, range.low, range.high);
  }
  content->SetOffset(offset);
}

void ScrollList::PlaceThumb() {
  const int axis = Axis();
  const Range range = Travel();
  thumb->GetNode()->SetActive(range.low < range.high);
  if (range.low >= range.high) return;
  // For content of 300 in a view of 100, 200 / 300 is hidden and the thumb takes a third of its
  // parent. The ends are swapped for `start` because the content moves against the thumb: at the
  // lowest offset the thumb is at the high end.
  const float hidden = (range.high - range.low) / content->Size()[axis];
  const float length = std::max(1 - hidden, kShortestThumb);
  const float start = InverseLerp(range.high, range.low, content->Offset()[axis]) * (1 - length);
  thumb->anchor.min[axis] = start;
  thumb->anchor.max[axis] = start + length;
}

}  // namespace kolvar
