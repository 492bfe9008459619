/*
 * Registers the script words for touch, keys and typing, and the condition that a target can be
 * pressed. Reading a line checks its words and builds a function for the place; the point is
 * worked out only when the step runs, from the screen and scene of that moment. `press` and
 * `release` share `held_fingers`, where the words that placed a finger are the key to its number.
 */
#include <map>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "playtest/driver.h"
#include "playtest/hands.h"
#include "playtest/registry.h"
#include "playtest/target.h"

namespace kolvar::playtest {
namespace {

constexpr double kDragSeconds = 0.3;

/// The fingers that `press` has left on the screen, by the words that placed them.
WorldLocal<std::map<std::vector<std::string>, int>> held_fingers;

/// Scripts count pixels as pictures do, from the top.
Vec2 ReadOffset(Words& words) {
  // X is read in a statement of its own because C++ does not fix the order in which a call's
  // arguments are evaluated. Y changes sign: `10 20` becomes (10, -20).
  const double right = words.Number("X");
  return Vec2(right, -words.Number("Y"));
}

/// A TARGET, or `at X Y`.
std::function<Vec2()> ReadPlace(Driver& driver, Words& words) {
  if (words.Accept("at")) {
    // Counts from the top left corner: on a screen of 1280 by 720, `at 100 50` is the point (100,
    // 670).
    return [offset = ReadOffset(words)] { return Vec2(0, Screen::Size().y) + offset; };
  }
  return [&driver, target = Target(words.Text("TARGET"))] {
    driver.EnsureStarted();
    return target.PointToPress();
  };
}

Key ReadKey(Words& words) {
  const std::string name = words.Text("NAME");
  // Looked up while the script is read, so a misspelt key fails before anything is played.
  if (const auto key = KeyFromName(name)) return *key;
  throw Failure("there is no key called " + name);
}

Vec2 ReadDirection(Words& words) {
  if (words.Accept("up")) return {0, 1};
  if (words.Accept("down")) return {0, -1};
  if (words.Accept("left")) return {-1, 0};
  if (words.Accept("right")) return {1, 0};
  throw Failure("the direction is missing");
}

const Step kTap("tap TARGET [SECONDS]", [](Driver& driver, Words& words) {
  const auto place = ReadPlace(driver, words);
  const double seconds = words.AtEnd() ? kTapSeconds : words.Seconds();
  return [=, &driver] { Tap(driver, place(), seconds); };
});

const Step kPress("press TARGET | press key NAME", [](Driver& driver, Words& words) -> Step::Work {
  if (words.Accept("key")) return [&driver, key = ReadKey(words)] { SetKey(driver, key, true); };
  // Noted before `ReadPlace` uses the words up.
  const auto name = words.Rest();
  return [&driver, name, place = ReadPlace(driver, words)] {
    // A second finger under the same words would leave `release` unable to tell the two apart.
    if (held_fingers->contains(name)) throw Failure("it is held already");
    held_fingers->emplace(name, PutFingerDown(driver, place()));
  };
});

const Step kRelease("release TARGET | release key NAME",
                    [](Driver& driver, Words& words) -> Step::Work {
                      if (words.Accept("key"))
                        return [&driver, key = ReadKey(words)] { SetKey(driver, key, false); };
                      const auto name = words.Rest();
                      // Called only to check the words and use them up, or they would count as
                      // left over at the end of the line. The finger is lifted where it is, so the
                      // place is not needed.
                      ReadPlace(driver, words);
                      return [&driver, name] {
                        // Taking the entry out frees the words for another `press`.
                        const auto held = held_fingers->extract(name);
                        if (!held)
                          throw Failure("no `press` with these words is holding a finger down");
                        LiftFinger(driver, held.mapped());
                      };
                    });

const Step kSwipe("swipe up|down|left|right [TARGET]", [](Driver& driver, Words& words) {
  const Vec2 direction = ReadDirection(words);
  // Without a target the swipe starts in the middle of the screen, as it is when the step runs.
  const auto place = words.AtEnd() ? [] { return Screen::Size() / 2.f; } : ReadPlace(driver, words);
  return [=, &driver] { Swipe(driver, place(), direction); };
});

const Step kDrag("drag TARGET X Y [SECONDS]", [](Driver& driver, Words& words) {
  // The place must be read first, since its words come before the offset: `drag at 100 50 0 30`
  // starts at (100, 50) from the top left and goes 30 pixels down.
  const auto place = ReadPlace(driver, words);
  const Vec2 offset = ReadOffset(words);
  const double seconds = words.AtEnd() ? kDragSeconds : words.Seconds();
  return [=, &driver] { Drag(driver, place(), offset, seconds); };
});

const Step kKey("key NAME [SECONDS]", [](Driver& driver, Words& words) {
  const Key key = ReadKey(words);
  const double seconds = words.AtEnd() ? kTapSeconds : words.Seconds();
  return [=, &driver] {
    SetKey(driver, key, true);
    // Pressing the key has already run one frame of the time.
    driver.RunFrames(Driver::FramesIn(seconds) - 1);
    SetKey(driver, key, false);
  };
});

const Step kType("type TEXT", [](Driver& driver, Words& words) {
  // The remaining words are joined by single spaces and reach the game as one text, in one frame.
  std::string text = words.Text("TEXT");
  while (!words.AtEnd()) text += ' ' + words.Text("TEXT");
  return [=, &driver] {
    if (!Input::Get().WantsText())
      throw Failure("no input field is waiting for text: tap one first");
    Input::Get().QueueText(text);
    driver.RunFrames();
  };
});

const Condition kReady("ready TARGET", [](Driver&, Words& words) {
  return [target = Target(words.Text("TARGET"))] {
    // The failure is caught here and not left to the caller, so that `not ready TARGET` holds
    // while the target cannot be pressed; `not` would let a `Failure` through.
    try {
      target.PointToPress();
    } catch (const Failure& failure) {
      return Verdict{false, failure.what()};
    }
    return Verdict{true, target.Text() + " can be tapped"};
  };
});

}  // namespace
}  // namespace kolvar::playtest
