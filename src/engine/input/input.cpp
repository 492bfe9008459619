/*
 * Gathers raw input as it arrives and turns it into state and events once per run of the Input
 * stage. The Queue functions only append; ApplyQueue clears what belonged to the previous run and
 * passes the queued events on in order. Apply keeps the keys and the focus, while ApplyFinger
 * keeps the fingers and the pointer, which follows one finger at a time. Events that change
 * nothing, such as the release of a key that is not held, are dropped.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace kolvar {

using Type = InputEvent::Type;

Input& Input::Get() { return Service<Input>(); }

Input::Input() { World::On(Stage::Input).Add(this, &Input::ApplyQueue); }

void Input::QueueFingerDown(int finger, glm::vec2 position) {
  queue_.push_back({.type = Type::FingerDown, .finger = finger, .position = position});
}

void Input::QueueFingerMove(int finger, glm::vec2 position) {
  queue_.push_back({.type = Type::FingerMove, .finger = finger, .position = position});
}

void Input::QueueFingerUp(int finger, glm::vec2 position) {
  queue_.push_back({.type = Type::FingerUp, .finger = finger, .position = position});
}

void Input::QueueWheel(glm::vec2 position, float notches) {
  queue_.push_back({.type = Type::Wheel, .position = position, .wheel = notches});
}

void Input::QueueKeyDown(Key key) { queue_.push_back({.type = Type::KeyDown, .key = key}); }

void Input::QueueKeyUp(Key key) { queue_.push_back({.type = Type::KeyUp, .key = key}); }

void Input::QueueText(std::string text) {
  queue_.push_back({.type = Type::Text, .text = std::move(text)});
}

void Input::QueueFocus(bool focused) {
  queue_.push_back({.type = focused ? Type::FocusGained : Type::FocusLost});
}

void Input::ApplyQueue() {
  events_.clear();
  // A finger that ended stays in the list until the next run, so that its end can be seen.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.ended; });
  for (Finger& finger : fingers_) {
    finger.began = false;
    finger.delta = {0, 0};
  }
  pointer_pressed_ = pointer_released_ = false;
  pressed_.reset();
  released_.reset();

  // The queue is swapped for an empty one first, so each event is applied once.
  for (InputEvent& event : std::exchange(queue_, {})) Apply(std::move(event));
}

void Input::SetClipboard(const std::string& text) {
  clipboard_ = text;
  // Without a connected clipboard the text is still kept here.
  if (write_clipboard_) write_clipboard_(text);
}

void Input::ConnectClipboard(std::function<std::string()> read,
                             std::function<void(const std::string&)> write) {
  read_clipboard_ = std::move(read);
  write_clipboard_ = std::move(write);
}

// An id can be listed twice in one run, when a finger lifts and lands again, so ended entries are
// passed over. The pointer holds only until `fingers_` grows.
Finger* Input::FindHeld(int id) {
  const auto found = std::ranges::find_if(
      fingers_, [id](const Finger& finger) { return finger.id == id && !finger.ended; });
  return found == fingers_.end() ? nullptr : &*found;
}

void Input::Apply(InputEvent event) {
  switch (event.type) {
    case Type::FingerDown:
    case Type::FingerMove:
    case Type::FingerUp:
      return ApplyFinger(event);
    case Type::KeyDown:
      // A second press without a release becomes a repeat and leaves `pressed_` alone.
      if (KeyHeld(event.key)) {
        event.type = Type::KeyRepeat;
      } else {
        held_.set(Bit(event.key));
        pressed_.set(Bit(event.key));
      }
      break;
    case Type::KeyUp:
      if (!KeyHeld(event.key)) return;
      held_.reset(Bit(event.key));
      // A tap within one run leaves the key in both `pressed_` and `released_`, though no longer
      // in `held_`.
      released_.set(Bit(event.key));
      break;
    case Type::FocusLost:
      if (!std::exchange(focused_, false)) return;
      // Announced before the releases, so that listeners can tell them from the player's own.
      events_.push_back(std::move(event));
      return ReleaseEverything();
    case Type::FocusGained:
      if (std::exchange(focused_, true)) return;
      break;
    case Type::Wheel:
    case Type::KeyRepeat:
    case Type::Text:
      break;
  }
  events_.push_back(std::move(event));
}

void Input::ApplyFinger(const InputEvent& event) {
  Finger* finger = FindHeld(event.finger);
  if (event.type == Type::FingerDown) {
    if (finger) return;
    // Only a finger that lands while no other is down becomes the pointer. Ended fingers may still
    // be listed, so an empty list is not the test.
    if (std::ranges::all_of(fingers_, &Finger::ended)) {
      pointer_finger_ = event.finger;
      pointer_held_ = pointer_pressed_ = true;
    }
    // It starts at the event's position, so the shared steps below add nothing to its delta.
    finger = &fingers_.emplace_back(Finger{event.finger, event.position, {0, 0}, true});
  }
  if (!finger) {
    if (!pointer_held_) pointer_position_ = event.position;  // A hovering mouse.
    return;
  }

  // Moves add up over a run: from x 10 to 14 and then 11 gives 4 - 3 = 1.
  finger->delta += event.position - finger->position;
  finger->position = event.position;
  finger->ended = event.type == Type::FingerUp;
  if (pointer_held_ && event.finger == pointer_finger_) {
    pointer_position_ = event.position;
    pointer_held_ = !finger->ended;
    // Or-ing keeps an earlier release in the same run visible after the pointer goes down again.
    pointer_released_ |= finger->ended;
  }
  events_.push_back(event);
}

// Everything goes through the usual release path, so listeners get an event for each finger and
// key. A FingerUp only marks its entry as ended, so the list does not change size under the loop.
void Input::ReleaseEverything() {
  for (const Finger& finger : fingers_) {
    if (finger.ended) continue;
    ApplyFinger({.type = Type::FingerUp, .finger = finger.id, .position = finger.position});
  }
  for (std::size_t bit = 0; bit < held_.size(); ++bit) {
    // The cast relies on `Bit` giving a key's own number.
    if (held_[bit]) Apply({.type = Type::KeyUp, .key = static_cast<Key>(bit)});
  }
}

}  // namespace kolvar
