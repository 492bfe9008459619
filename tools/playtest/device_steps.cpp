/*
 * Registers the script words that set or read what surrounds the game: saved values, clock,
 * network, configuration, focus, clipboard and phone. Each entry reads its words at once and
 * returns a closure that does the work later, so a malformed line fails before it changes
 * anything. Steps act, probes return a reading, and conditions return a verdict with a text of
 * what was seen.
 */
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop_phone.h"
#include "engine/platform/prefs.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace kolvar::playtest {
namespace {

bool ReadSwitch(Words& words) {
  if (words.Accept("on")) return true;
  if (words.Accept("off")) return false;
  throw Failure("'on' or 'off' is missing");
}

// The way a value is written picks its stored type: 3 becomes an integer, 3.0 and 3e2 become
// floats, and what is not a number becomes a string.
void Store(const std::string& key, const Word& value) {
  const std::optional<double> number = value.AsNumber();
  if (!number) return Prefs::SetString(key, value.text);
  if (value.text.find_first_of(".eE") != value.text.npos) return Prefs::SetFloat(key, *number);
  const std::optional<int> integer = ParseInt(value.text);
  // A whole number such as 3000000000 is beyond a 32-bit int; it is refused rather than stored as
  // another type.
  if (!integer) throw Failure(value.text + " does not fit an integer; quote it to store a text");
  Prefs::SetInt(key, *integer);
}

const Step kSet("set KEY VALUE", [](Driver& driver, Words& words) {
  const std::string key = words.Text("KEY");
  return [&driver, key, value = words.Next("VALUE")] {
    // Checked when the step runs, not when its line is read, because an earlier `restart` may have
    // changed the answer by then.
    if (driver.HasStarted())
      throw Failure("`set` comes before the first frame, or after `restart`");
    Store(key, value);
  };
});

const Probe kPref("pref KEY", [](Driver&, Words& words) {
  return [key = words.Text("KEY")]() -> Reading {
    const std::optional<SavedValue> value = Prefs::Find(key);
    // A missing key reads as nothing, which is not an error: in a comparison it satisfies only
    // `!=`.
    if (!value) return {};
    if (const auto* integer = std::get_if<int64_t>(&*value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&*value)) return *real;
    return std::get<std::string>(*value);
  };
});

const Condition kStored("stored KEY", [](Driver&, Words& words) {
  return [key = words.Text("KEY")] {
    return Verdict{Prefs::Has(key), key + (Prefs::Has(key) ? " is stored" : " is not stored")};
  };
});

const Step kClock("clock +SECONDS | clock -SECONDS | clock 2026-03-21T09:00:00",
                  [](Driver&, Words& words) -> Step::Work {
                    const Word word = words.Next("the time");
                    // The date form is tried first; only a word that does not parse as one is
                    // taken as seconds to move the clock by.
                    if (const auto time = DateTime::Parse(word.text))
                      return [time] { Clock::Set(*time); };
                    const auto seconds = word.AsNumber();
                    if (!seconds) throw Failure(word.text + " is neither seconds nor a date");
                    return [seconds] { Clock::Advance(TimeSpan::FromSeconds(*seconds)); };
                  });

const Step kNetwork("network on|off", [](Driver& driver, Words& words) {
  // The switch is read in the capture, so a missing 'on' or 'off' fails with the line. The driver
  // keeps the opposite sense, hence the negation.
  return [&driver, on = ReadSwitch(words)] { driver.SetOffline(!on); };
});

const Step kBackend("backend KEY VALUE", [](Driver& driver, Words& words) {
  return [&driver, key = words.Text("KEY"), value = words.Text("VALUE")] {
    if (driver.HasStarted())
      throw Failure("`backend` comes before the first frame, or after `restart`");
    driver.SetBackendValue(key, value);
  };
});

const Step kConfig("config KEY VALUE", [](Driver& driver, Words& words) {
  return [&driver, key = words.Text("KEY"), value = words.Text("VALUE")] {
    if (driver.HasStarted())
      throw Failure("`config` comes before the first frame, or after `restart`");
    driver.SetRemoteConfig(key, value);
  };
});

const Step kFocus("focus on|off", [](Driver& driver, Words& words) {
  return [&driver, on = ReadSwitch(words)] {
    Input::Get().QueueFocus(on);
    // The focus change is only queued above; running the game on lets it be taken in before the
    // next step.
    driver.RunFrames();
  };
});

const Step kClipboard("clipboard TEXT", [](Driver&, Words& words) {
  return [text = words.Text("TEXT")] { Input::Get().SetClipboard(text); };
});

const Probe kPhone("phone", [](Driver&, Words&) {
  // The whole history becomes one text, an entry after each line break, so `contains` can find a
  // part of any entry.
  return [] { return Reading(Join(DesktopPhone::Get().History(), "\n")); };
});

const Condition kNotification("notification ID", [](Driver&, Words& words) {
  return [id = words.Number("ID")] {
    Verdict verdict{false, "the waiting notifications are:"};
    // The loop goes on after a match so that the text lists every waiting ID: with 3 and 7 waiting
    // it ends in "are: 3 7", and with none it ends at the colon.
    for (const Notification& notification : Phone::Get().ScheduledNotifications()) {
      verdict.holds |= notification.id == id;
      verdict.seen += Format(" {}", notification.id);
    }
    return verdict;
  };
});

const Condition kQuit("quit", [](Driver&, Words&) {
  return [] {
    const bool quit = Application::IsQuitting();
    return Verdict{quit, quit ? "the game has quit" : "the game is running"};
  };
});

}  // namespace
}  // namespace kolvar::playtest
