#pragma once

#include "engine/base/math.h"
#include "engine/input/key.h"

// What a player's hands can do. Each gesture runs the frames that it takes, and throws `Failure`
// once the game has quit. Points are screen pixels, y up.
namespace kolvar::playtest {

class Driver;

inline constexpr double kTapSeconds = 0.05;

/// Gives the finger, which stays down until it is lifted.
int PutFingerDown(Driver& driver, Vec2 point);
void LiftFinger(Driver& driver, int finger);

void Tap(Driver& driver, Vec2 point, double seconds = kTapSeconds);
void Drag(Driver& driver, Vec2 from, Vec2 offset, double seconds);
/// A quick flick, a quarter of the screen's height long.
void Swipe(Driver& driver, Vec2 from, Vec2 direction);

void SetKey(Driver& driver, Key key, bool down);

}  // namespace kolvar::playtest
