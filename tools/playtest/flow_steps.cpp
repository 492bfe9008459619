/*
 * Registers the script words that steer a run: waiting, checking, branching, repeating, including,
 * and noting or comparing readings. Each one reads its words once, together with any step,
 * condition or probe nested in them, and returns work that can run many times later. Work that
 * looks at the game first makes sure that a frame has run. `remember` and `change` meet in the
 * driver's map of readings, keyed by the words of the probe.
 */
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace kolvar::playtest {
namespace {

constexpr double kPatienceSeconds = 30;

/// What cannot be read yet, such as the text of a page still to open, does not hold yet.
Verdict Try(const Condition::Work& condition) {
  try {
    return condition();
  } catch (const Failure& failure) {
    return {false, failure.what()};
  }
}

struct NamedProbe {
  // The name is the words that the probe used up: with five words left before reading and two
  // after, the first three make the name. `remember` and `change` must therefore spell a reading
  // alike.
  NamedProbe(Driver& driver, Words& words) {
    std::vector<std::string> own_words = words.Rest();
    read = Probe::Read(driver, words);
    own_words.resize(own_words.size() - words.Rest().size());
    name = Join(own_words, " ");
  }

  Probe::Work read;
  std::string name;
};

/// A value that was never saved has grown from zero.
double AmountOf(const Reading& reading) {
  if (std::holds_alternative<std::monostate>(reading)) return 0;
  if (const auto number = NumberOf(reading)) return *number;
  throw Failure(Describe(reading) + " is not a number");
}

const Step kWait("wait SECONDS", [](Driver& driver, Words& words) {
  return [&driver, seconds = words.Seconds()] { driver.RunSeconds(seconds); };
});

const Step kExpect("expect CONDITION", [](Driver& driver, Words& words) {
  return [&driver, condition = Condition::Read(driver, words)] {
    driver.EnsureStarted();
    // There is no `Try` here: a condition that cannot be read fails the step with its own message.
    if (const Verdict verdict = condition(); !verdict.holds) throw Failure(verdict.seen);
  };
});

const Step kUntil("until CONDITION [within SECONDS]", [](Driver& driver, Words& words) {
  const Condition::Work condition = Condition::Read(driver, words);
  const double seconds = words.Accept("within") ? words.Seconds() : kPatienceSeconds;
  return [=, &driver] {
    driver.EnsureStarted();
    // The condition is tried before each frame and once more after the last: 3 frames give 4
    // tries. With zero frames it is still tried once.
    for (int left = Driver::FramesIn(seconds);; --left) {
      const Verdict verdict = Try(condition);
      if (verdict.holds) return;
      // A game that has quit runs no more frames, so this reports the quitting instead of a
      // time-out.
      if (Application::IsQuitting()) throw Failure("the game has quit, and " + verdict.seen);
      if (left == 0) throw Failure(Format("after {} s, {}", seconds, verdict.seen));
      driver.RunFrames();
    }
  };
});

const Step kIf("if CONDITION then STEP", [](Driver& driver, Words& words) {
  const Condition::Work condition = Condition::Read(driver, words);
  if (!words.Accept("then")) throw Failure("'then' is missing");
  return [&driver, condition, step = Step::Read(driver, words)] {
    driver.EnsureStarted();
    // A condition that cannot be read skips the step, but a failure inside the step itself still
    // gets out.
    if (Try(condition).holds) step();
  };
});

const Step kRepeat("repeat COUNT STEP", [](Driver& driver, Words& words) {
  const double count = words.Number("COUNT");
  return [count, step = Step::Read(driver, words)] {
    // The count may be a fraction and then rounds up: 2.5 runs the step 3 times. Zero or less runs
    // it not at all.
    for (int done = 0; done < count; ++done) step();
  };
});

const Step kInclude("include FILE", [](Driver& driver, Words& words) {
  // The file is opened when the step runs, so its mistakes show only then, after earlier lines
  // have been played.
  return [&driver, file = words.Text("FILE")] { driver.RunFile(file); };
});

const Step kRestart("restart",
                    [](Driver& driver, Words&) { return [&driver] { driver.Restart(); }; });

const Step kRemember("remember READING", [](Driver& driver, Words& words) {
  return [&driver, probe = NamedProbe(driver, words)] {
    driver.EnsureStarted();
    driver.Remembered()[probe.name] = probe.read();
  };
});

const Step kPrint("print READING", [](Driver& driver, Words& words) {
  return [&driver, probe = NamedProbe(driver, words)] {
    driver.EnsureStarted();
    driver.Output() << probe.name + " is " + Describe(probe.read()) << std::endl;
  };
});

const Probe kChange("change READING", [](Driver& driver, Words& words) {
  return [&driver, probe = NamedProbe(driver, words)]() -> Reading {
    const auto before = driver.Remembered().find(probe.name);
    if (before == driver.Remembered().end()) throw Failure(probe.name + " was not remembered");
    // If 100 was remembered and the reading is now 120, the change is 20.
    return AmountOf(probe.read()) - AmountOf(before->second);
  };
});

const Condition kNot("not CONDITION", [](Driver& driver, Words& words) {
  return [condition = Condition::Read(driver, words)] {
    // Only the verdict is turned round. A `Failure` passes through, so a condition that cannot be
    // read does not make its opposite hold.
    const Verdict verdict = condition();
    return Verdict{!verdict.holds, verdict.seen};
  };
});

}  // namespace
}  // namespace kolvar::playtest
