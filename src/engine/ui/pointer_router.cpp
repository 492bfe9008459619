/*
 * Turns input events into presses on controls. A finger or key begins a press, movement past a
 * threshold can make it a drag, and its end lifts it and may click. A key plays the part of a
 * finger with an id of its own, so both take the same path from Begin to End. The finger and drag
 * counts on a control go up and down in pairs, and its `down`, `up` and drag events fire for the
 * first and last finger. Moves and releases for an id without a press are dropped.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <ranges>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"

namespace kolvar {
namespace {

/// Below every id that a real finger or the mouse has.
int FingerOf(Key key) { return kMouseFinger - 1 - static_cast<int>(key); }
bool IsKey(int finger) { return finger < kMouseFinger; }

/// The control that a finger would press there.
Control* ControlAt(const std::vector<Element>& elements, Vec2 point) {
  const Element* element = ElementAt(elements, point);
  // A control that cannot be used still stops the finger: the search does not go on to what lies
  // beneath.
  return element && element->IsInteractable() ? element->control : nullptr;
}

/// A point where a finger could press the element's own control. A toast over the middle of a
/// touch pad must not switch its keys off, so the quarters are tried too.
std::optional<Vec2> Reach(const std::vector<Element>& elements, const Element& element) {
  constexpr Vec2 kSpots[] = {{.5, .5}, {.25, .25}, {.75, .25}, {.25, .75}, {.75, .75}};
  for (const Vec2 spot : kSpots) {
    const Vec2 point = element.Visible().At(spot);
    // The element's own control must not be null here, or an empty spot would match. Both callers
    // check that first.
    if (ControlAt(elements, point) == element.widgets.control) return point;
  }
  return std::nullopt;
}

bool IsReachable(const std::vector<Element>& elements, const Control& control) {
  const auto element = std::ranges::find(elements, control.GetNode(), &Element::node);
  return element != elements.end() && element->widgets.control && Reach(elements, *element);
}

Control* ControlAbove(const Control& control) {
  for (Node* node = control.GetNode()->Parent(); node; node = node->Parent()) {
    if (Control* above = Widgets(*node).control) return above;
  }
  return nullptr;
}

/// Tells the control, and every other listener on its node.
void Tell(Control& control, void (PointerListener::*hear)(const Pointer&), Pointer pointer) {
  const auto& components = control.GetNode()->Components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* listener = dynamic_cast<PointerListener*>(components[i].get());
    // The pressed control hears even when it is disabled, so that a press it saw begin also ends
    // for it. Other listeners must be enabled.
    if (!listener || (listener != &control && !components[i]->IsEnabled())) continue;
    RunProtected(*components[i], [&] { (listener->*hear)(pointer); });
  }
}

}  // namespace

void PointerRouter::Route(std::span<const InputEvent> events) {
  for (const InputEvent& event : events) Route(event);
}

void PointerRouter::SetTyping(InputField* field) {
  typing_ = field;
  Input::Get().SetWantsText(field != nullptr);
}

void PointerRouter::Route(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::FingerDown:
      return FingerDown(event.finger, event.position);
    case Type::FingerMove:
      return Move(event.finger, event.position);
    case Type::FingerUp:
      // The last step is made before the release, so that a finger that travels far and lifts at
      // once can still become a drag and not a click.
      Move(event.finger, event.position);
      return End(event.finger, true);
    case Type::Wheel:
      return Wheel(event.position, event.wheel);
    case Type::KeyDown:
      return typing_ ? typing_->PressKey(event.key) : KeyDown(event.key);
    case Type::KeyRepeat:
      if (typing_) typing_->PressKey(event.key);
      return;
    case Type::KeyUp:
      // Sent whether or not a field is typed in, so that a key pressed before the typing began is
      // still let go.
      return End(FingerOf(event.key), true);
    case Type::Text:
      if (typing_) typing_->Type(event.text);
      return;
    case Type::FocusLost:
      while (!presses_.empty()) End(presses_.back().pointer.id, false);
      return;
    case Type::FocusGained:
      return;
  }
}

void PointerRouter::FingerDown(int id, Vec2 position) {
  Control* control = ControlAt(Interface::Get().Arrange(), position);
  // A press anywhere but on the field, empty space included, ends the typing.
  if (typing_.Get() != control) SetTyping(nullptr);
  if (control) Begin(id, position, *control);
}

void PointerRouter::KeyDown(Key key) {
  const std::vector<Element> elements = Interface::Get().Arrange();
  for (auto last = elements.rbegin(); last != elements.rend(); ++last) {
    const Element& element = *last;
    Control* control = element.widgets.control;
    const std::optional<Vec2> stroke = control ? control->StrokeOf(key) : std::nullopt;
    const std::optional<Vec2> point = stroke ? Reach(elements, element) : std::nullopt;
    if (!point) continue;
    Begin(FingerOf(key), *point, *control);
    // A stroke is in canvas units and the points are in pixels. A zero stroke moves nothing and
    // leaves the press able to click.
    Move(FingerOf(key), *point + *stroke * Canvas::Scale());
    return;
  }
}

void PointerRouter::Wheel(Vec2 position, float notches) {
  const std::vector<Element> elements = Interface::Get().Arrange();
  const Element* element = ElementAt(elements, position);
  if (!element || !element->inherited.interactable) return;
  for (Control* control = element->control; control; control = ControlAbove(*control)) {
    // A control that declines, or is not interactable, passes the wheel on to the one above it.
    if (control->interactable && control->OnWheel(notches)) return;
  }
}

PointerRouter::Press* PointerRouter::Find(int id) {
  const auto press =
      std::ranges::find(presses_, id, [](const Press& each) { return each.pointer.id; });
  return press == presses_.end() ? nullptr : &*press;
}

void PointerRouter::Begin(int id, Vec2 position, Control& control) {
  for (Control* each = &control; each; each = ControlAbove(*each)) each->OnTouchWithin();
  presses_.push_back({{id, position}, position, &control});
  Land(control, presses_.back().pointer);
}

void PointerRouter::Move(int id, Vec2 position) {
  Press* press = Find(id);
  if (!press || !press->control || position == press->pointer.position) return;
  const Vec2 travel = position - press->start;
  // Updated below the threshold as well, since End looks for the control under the latest
  // position.
  Vec2 previous = std::exchange(press->pointer.position, position);
  if (!press->dragging) {
    if (glm::length(travel) <= kDragThreshold * Canvas::Scale()) return;
    BeginDrag(*press, travel);
    // The first drag carries all the travel so far: after two steps of 6, where the second crosses
    // the threshold, the move is 12.
    previous = press->start;
  }
  if (press->dragging && press->control->IsLive()) {
    Tell(*press->control, &PointerListener::OnDrag, {id, position, position - previous});
  }
}

void PointerRouter::BeginDrag(Press& press, Vec2 travel) {
  Control* taker = press.control;
  while (taker && !(taker->IsLive() && taker->interactable && taker->TakesDrag(travel))) {
    taker = ControlAbove(*taker);
  }
  // With no taker the press stays with its control, and the next move asks again.
  if (!taker) return;

  const Pointer at_start{press.pointer.id, press.start};
  if (taker != press.control) {
    // The press changes hands as a release and a new landing where it started, which keeps both
    // finger counts right.
    Lift(*std::exchange(press.control, taker), press.pointer);
    Land(*taker, at_start);
  }
  press.dragging = true;
  Tell(*taker, &PointerListener::OnBeginDrag, at_start);
  if (++taker->drags_ == 1) taker->drag_start.Invoke();
}

void PointerRouter::End(int id, bool may_click) {
  const Press* found = Find(id);
  if (!found) return;
  const Press press = *found;
  // Removed before anyone is told, and used from a copy, since a listener may cause a change to
  // the list.
  presses_.erase(presses_.begin() + (found - presses_.data()));
  Control* control = press.control;
  if (!control) return;

  // Decided before anyone hears of the release, since that may hide the control.
  bool click = may_click && !press.dragging && control->fingers_ == 1;
  if (click) {
    const std::vector<Element> elements = Interface::Get().Arrange();
    // A key has no place of its own, so its control need only be reachable at some spot; a finger
    // must still be over it.
    click = IsKey(id) ? IsReachable(elements, *control)
                      : ControlAt(elements, press.pointer.position) == control;
  }
  Lift(*control, press.pointer);
  if (press.dragging) {
    --control->drags_;
    Tell(*control, &PointerListener::OnEndDrag, press.pointer);
    if (!control->IsDragged()) control->drag_end.Invoke();
  }
  if (click) RunProtected(*control, [&] { control->OnClick(); });
}

void PointerRouter::Land(Control& control, const Pointer& pointer) {
  // Counted before the listeners run and kept aside, so that what they do cannot change whether
  // this finger was the first.
  const bool first = ++control.fingers_ == 1;
  Tell(control, &PointerListener::OnPointerDown, pointer);
  if (first) control.down.Invoke();
}

void PointerRouter::Lift(Control& control, const Pointer& pointer) {
  const bool last = --control.fingers_ == 0;
  Tell(control, &PointerListener::OnPointerUp, pointer);
  if (last) control.up.Invoke();
}

}  // namespace kolvar
