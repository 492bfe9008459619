/*
 * Turns gestures into queued input and runs the frames in which the game takes it in. Taps, drags
 * and swipes all put a finger down, keep it there for a while and lift it, so they share the same
 * choice of finger and the same check that the game is still running.
 */
#include "playtest/hands.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "playtest/driver.h"

namespace kolvar::playtest {
namespace {

constexpr double kSwipeSeconds = 0.1;
constexpr float kSwipeShareOfHeight = 0.25f;

const Finger* FindHeld(int id) {
  for (const Finger& finger : Input::Get().Fingers()) {
    if (finger.id == id && !finger.ended) return &finger;
  }
  return nullptr;
}

void RequireRunning(Driver& driver) {
  driver.EnsureStarted();
  // Checked after the first frame, which may itself quit the game.
  if (Application::IsQuitting()) throw Failure("the game has quit");
}

}  // namespace

int PutFingerDown(Driver& driver, Vec2 point) {
  RequireRunning(driver);
  // Takes the lowest free number, so a tap made while finger 0 is held uses finger 1.
  int finger = 0;
  while (FindHeld(finger)) ++finger;
  Input::Get().QueueFingerDown(finger, point);
  driver.RunFrames();
  return finger;
}

void LiftFinger(Driver& driver, int finger) {
  if (const Finger* held = FindHeld(finger)) Input::Get().QueueFingerUp(finger, held->position);
  driver.RunFrames();
}

void Tap(Driver& driver, Vec2 point, double seconds) {
  const int finger = PutFingerDown(driver, point);
  // Putting the finger down has already run one of the frames, so even a tap of zero seconds holds
  // for one.
  driver.RunFrames(Driver::FramesIn(seconds) - 1);
  LiftFinger(driver, finger);
}

void Drag(Driver& driver, Vec2 from, Vec2 offset, double seconds) {
  const int finger = PutFingerDown(driver, from);
  // At least one frame keeps the division below from being by zero and lets the finger reach the
  // full offset.
  const int frames = std::max(1, Driver::FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Get().QueueFingerMove(finger, from + offset * (static_cast<float>(frame) / frames));
    driver.RunFrames();
  }
  LiftFinger(driver, finger);
}

void Swipe(Driver& driver, Vec2 from, Vec2 direction) {
  // On a screen 720 pixels high, a direction of length 1 gives 180 pixels.
  const Vec2 offset = direction * (kSwipeShareOfHeight * Screen::Size().y);
  Drag(driver, from, offset, kSwipeSeconds);
}

void SetKey(Driver& driver, Key key, bool down) {
  if (down) {
    RequireRunning(driver);
    Input::Get().QueueKeyDown(key);
  } else {
    // Letting go needs no running game, so `key` can finish even if its press made the game quit.
    Input::Get().QueueKeyUp(key);
  }
  driver.RunFrames();
}

}  // namespace kolvar::playtest
