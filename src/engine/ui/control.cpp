/*
 * Decides which keys press a control and how far each one drags it. A stroke of zero is a plain
 * press, while no stroke at all means that the key is not the control's own.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(PointerArea, Control)

bool KeyList::Has(Key key) const { return std::ranges::count(keys, key) > 0; }

void KeyList::Read(const Json& value, const ReadContext& context) {
  if (value.IsList()) {
    // Each item is read by the same function, so keys add up in order.
    for (const Json& item : value.AsList()) Read(item, context);
    return;
  }
  const std::optional<Key> key = KeyFromName(value.ToText());
  if (!key) value.Reject("the name of a key");
  keys.push_back(*key);
}

std::optional<Vec2> Control::StrokeOf(Key pressed) const {
  return key.Has(pressed) ? std::optional(Vec2(0)) : std::nullopt;
}

std::vector<const Action*> PointerArea::Actions() const {
  std::vector<const Action*> actions = Control::Actions();
  actions.push_back(&click);
  return actions;
}

std::optional<Vec2> PointerArea::StrokeOf(Key pressed) const {
  // Swipe keys come before the plain key.
  if (swipe_up_key.Has(pressed)) return Vec2(0, key_swipe);
  if (swipe_down_key.Has(pressed)) return Vec2(0, -key_swipe);
  return Control::StrokeOf(pressed);
}

}  // namespace kolvar
