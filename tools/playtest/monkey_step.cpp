/*
 * Adds the `monkey` step, which touches random reachable controls until its time is up. Each round
 * picks a control, taps, holds or swipes it, types something if a text is wanted, and lets the
 * game run for a moment. The step fails when nothing could be pressed for too long or the game
 * quits; otherwise it prints the touches counted for each scene.
 */
#include <map>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/query.h"
#include "playtest/driver.h"
#include "playtest/hands.h"
#include "playtest/registry.h"
#include "playtest/target.h"

namespace kolvar::playtest {
namespace {

constexpr double kStuckSeconds = 30;
constexpr float kLongestHoldSeconds = 2;
constexpr float kLongestRestSeconds = 0.4f;
/// The question before leaving is an ordinary message box, so the monkey keeps from raising it.
constexpr std::string_view kExitOperation = "Menu::OnClickExit";
constexpr std::array kTexts = {"سارا", "Ali 12", "۱۲۳", " ", "<color=#f00>*$#&"};
constexpr std::array<Vec2, 4> kDirections = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

/// Plays without understanding. Its chance is its own, so the game's is as it would be for a
/// player.
class Monkey {
 public:
  // Seed and frame are added to start the stream, so a second `monkey` at a later frame starts
  // from another number. A missing seed counts as 0.
  explicit Monkey(Driver& driver)
      : driver_(driver), chance_(driver.Options().game.seed.value_or(0) + Time::Frame()) {}

  void Play(double seconds) {
    const double end = Time::RealNow() + seconds;
    double last_press = Time::RealNow();
    while (Time::RealNow() < end) {
      if (const std::optional<Vec2> point = PickControl()) {
        Touch(*point);
        // Counted after the touch, so a scene that the touch has opened is included, and one touch
        // counts once for each open scene.
        for (const std::string& scene : scenes_) {
          if (SceneLoader::IsOpen(scene)) ++touches_[scene];
        }
        last_press = Time::RealNow();
      } else if (Time::RealNow() - last_press >= kStuckSeconds) {
        throw Failure(Format("for {} s nothing could be pressed in scene {}", kStuckSeconds,
                             SceneLoader::ActiveName()));
      } else {
        // This tap leaves `last_press` alone, so 30 seconds with nothing but such taps still end
        // in the failure above.
        Tap(driver_, Screen::Size() / 2.f);
      }
      if (Input::Get().WantsText()) Input::Get().QueueText(Pick(kTexts));
      driver_.RunSeconds(chance_.Range(0.f, kLongestRestSeconds));
      if (Application::IsQuitting()) throw Failure("the game quit without being asked to");
    }
    std::string report = "monkey touches in each open scene:";
    for (const auto& [scene, count] : touches_) report += Format(" {}={};", scene, count);
    driver_.Output() << report << '\n';
  }

 private:
  template <class Items>
  Items::value_type Pick(const Items& items) {
    return items[chance_.Range(0, static_cast<int>(items.size()))];
  }

  std::optional<Vec2> PickControl() {
    std::vector<Vec2> points;
    for (const ShownControl& control : ShownControls()) {
      if (IsBoundTo(*control.node, kExitOperation)) continue;
      // A node without a screen box gets a reason from `WhyUnreachable`, so the box exists
      // wherever it is read here.
      if (!WhyUnreachable(*control.node)) points.push_back(ScreenBoxOf(*control.node)->Centre());
    }
    return points.empty() ? std::nullopt : std::optional(Pick(points));
  }

  void Touch(Vec2 point) {
    constexpr float kHoldShare = 0.15f, kSwipeShare = 0.2f;
    // One roll decides among the three: 0.1 holds, 0.3 swipes because it is below 0.15 + 0.2, and
    // 0.5 taps.
    const float roll = chance_.Value();
    if (roll < kHoldShare) {
      Tap(driver_, point, chance_.Range(0.f, kLongestHoldSeconds));
    } else if (roll < kHoldShare + kSwipeShare) {
      Swipe(driver_, point, Pick(kDirections));
    } else {
      Tap(driver_, point);
    }
  }

  Driver& driver_;
  RandomStream chance_;
  const std::vector<std::string> scenes_ = SceneLoader::AllNames();
  std::map<std::string, int> touches_;  ///< In each open scene, for the report at the end.
};

const Step kMonkey("monkey SECONDS", [](Driver& driver, Words& words) {
  return [&driver, seconds = words.Seconds()] {
    driver.EnsureStarted();
    Monkey(driver).Play(seconds);
  };
});

}  // namespace
}  // namespace kolvar::playtest
