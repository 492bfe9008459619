/*
 * Keeps a number within its range and shows it by the fill and the handle. Fingers go through
 * Follow to SetValue, the same way as any other caller, and listeners hear only of real changes.
 * OnFieldsChanged brings the widgets in line with the value and tells nobody.
 */
#include "engine/ui/slider.h"

#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect.h"

namespace kolvar {

using FillFrom = Image::FillFrom;

KOLVAR_COMPONENT(Slider, Control)

void Slider::SetValue(float value) {
  // NaN differs even from itself, so it would count as a change at every call.
  if (std::isnan(value)) value = min;
  // Rounds before it clamps, so the range wins: with a max of 2.5, 2.7 becomes 3 and then 2.5.
  value = Clamp(whole_numbers ? std::nearbyint(value) : value, min, max);
  const bool changed = std::exchange(value_, value) != value;
  // Comes before the listeners are told, so they find the fill and handle in place.
  OnFieldsChanged();
  if (!changed) return;
  change.Invoke(static_cast<double>(value));
  Changed.Raise(value);
}

std::vector<const Action*> Slider::Actions() const {
  std::vector<const Action*> actions = Control::Actions();
  actions.push_back(&change);
  return actions;
}

void Slider::Join(Widgets& widgets) {
  // Left out of the node's widgets, a gauge never gets to Follow, which needs the handle.
  if (handle) Control::Join(widgets);
}

void Slider::OnFieldsChanged() {
  value_ = Clamp(value_, min, max);
  const float share = InverseLerp(min, max, value_);
  if (fill) fill->fill = share;
  if (handle) handle->anchor.min[Axis()] = handle->anchor.max[Axis()] = AlongTrack(share);
}

int Slider::Axis() const {
  return fill && (fill->fill_from == FillFrom::Bottom || fill->fill_from == FillFrom::Top) ? 1 : 0;
}

// Its own inverse, which is why one method serves both ways: 0.2 gives 0.8, and 0.8 gives 0.2.
float Slider::AlongTrack(float share) const {
  const bool reversed =
      fill && (fill->fill_from == FillFrom::Right || fill->fill_from == FillFrom::Top);
  return reversed ? 1 - share : share;
}

void Slider::Follow(const Pointer& pointer) {
  const int axis = Axis();
  const Node& rail = *handle->GetNode()->Parent();
  const Box track = handle->inset.Shrink(PlacementOf(rail).box);
  // A handle with no pivot of its own stays inside the track, so its centre travels less far.
  const float margin = handle->pivot ? 0 : handle->Size()[axis] / 2;
  // With a track from 0 to 200 and a handle 20 wide without a pivot, a finger at 55 gives (55 -
  // 10) / 180, a share of 0.25.
  const float at = rail.ToLocal(Vec3(pointer.position, 0))[axis];
  const float share = InverseLerp(track.min[axis] + margin, track.max[axis] - margin, at);
  SetValue(Lerp(min, max, AlongTrack(share)));
}

}  // namespace kolvar
