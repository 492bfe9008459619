#pragma once

#include <bitset>
#include <functional>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/object.h"

namespace kolvar {

/// The mouse's left button is one more finger. Real fingers have ids from 0 up.
inline constexpr int kMouseFinger = -1;

/// One thing that the player did. Positions are screen pixels from the lower left corner.
struct InputEvent {
  enum class Type {
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,
    KeyDown,
    KeyRepeat,
    KeyUp,
    Text,
    FocusLost,
    FocusGained,
  };

  Type type;
  int finger = kMouseFinger;
  glm::vec2 position{0};
  float wheel = 0;  ///< Notches, positive away from the player.
  Key key = Key::None;
  std::string text;  ///< UTF-8, in typing order.
};

/// A finger that is on the screen, or that left it in this frame.
struct Finger {
  int id = 0;
  glm::vec2 position{0};
  glm::vec2 delta{0};  ///< Pixels moved in this frame.
  bool began = false;  ///< Came down in this frame.
  bool ended = false;  ///< Went up in this frame.
};

/// Touch, mouse and keyboard. The window or the test driver queues events at any time; they take
/// effect together at the start of the next frame, so the state holds still while a frame runs.
class Input : public Object {
 public:
  static Input& Get();

  Input();

  void QueueFingerDown(int finger, glm::vec2 position);
  /// For the mouse this is also sent while no button is down.
  void QueueFingerMove(int finger, glm::vec2 position);
  void QueueFingerUp(int finger, glm::vec2 position);
  void QueueWheel(glm::vec2 position, float notches);
  /// A key that is already down counts as the keyboard's own repeat.
  void QueueKeyDown(Key key);
  void QueueKeyUp(Key key);
  void QueueText(std::string text);
  /// Losing the focus releases every finger and key.
  void QueueFocus(bool focused);

  /// What happened since the last frame, in order.
  std::span<const InputEvent> Events() const { return events_; }

  /// The raw state, whatever covers the screen.
  std::span<const Finger> Fingers() const { return fingers_; }

  /// The primary pointer: the mouse, or the finger that came down while no other was.
  bool PointerHeld() const { return pointer_held_; }
  bool PointerPressed() const { return pointer_pressed_; }
  bool PointerReleased() const { return pointer_released_; }
  glm::vec2 PointerPosition() const { return pointer_position_; }

  bool KeyHeld(Key key) const { return held_[Bit(key)]; }
  bool KeyPressed(Key key) const { return pressed_[Bit(key)]; }
  bool KeyReleased(Key key) const { return released_[Bit(key)]; }

  bool HasFocus() const { return focused_; }

  /// Whether an input field waits for typing; a phone shows its keyboard meanwhile.
  bool WantsText() const { return wants_text_; }
  void SetWantsText(bool wants) { wants_text_ = wants; }

  std::string Clipboard() const { return read_clipboard_ ? read_clipboard_() : clipboard_; }
  void SetClipboard(const std::string& text);
  /// Puts the system's clipboard in place of the private one that serves without a window.
  void ConnectClipboard(std::function<std::string()> read,
                        std::function<void(const std::string&)> write);

 private:
  using KeySet = std::bitset<256>;

  static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

  void ApplyQueue();
  Finger* FindHeld(int id);
  void Apply(InputEvent event);
  void ApplyFinger(const InputEvent& event);
  void ReleaseEverything();

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> events_;
  std::vector<Finger> fingers_;

  int pointer_finger_ = kMouseFinger;
  glm::vec2 pointer_position_{0};
  bool pointer_held_ = false;
  bool pointer_pressed_ = false;
  bool pointer_released_ = false;

  KeySet held_;
  KeySet pressed_;
  KeySet released_;

  bool focused_ = true;
  bool wants_text_ = false;

  std::string clipboard_;
  std::function<std::string()> read_clipboard_;
  std::function<void(const std::string&)> write_clipboard_;
};

}  // namespace kolvar
