/*
 * Checks the script language that plays the game in tests: its taps, drags and typing, its
 * expectations, and the messages it gives when a step fails. Small scenes built around the Kiosk
 * component are launched from text, and Play runs a script that has to pass while FailureOf
 * returns the reason one did not. Coins in Prefs serve as the record of which controls were really
 * pressed. The later tests restart the game to see what is kept and what repeats.
 */
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

using testing::HasSubstr;

// Gives scripts something to act on: scenes bind the listed operations to their controls, and
// `expect field` reads the listed fields by name.
class Kiosk : public Component {
 public:
  int held = 0;
  int luck = 0;
  int day = 0;
  bool away = false;

  void Buy(int price) { Prefs::SetInt("coins", Prefs::GetInt("coins") - price); }
  void Hold(int change) { held += change; }
  void Break() { Log::Error("the till is broken"); }
  void Close() { Application::Quit(); }

  KOLVAR_FIELDS(held, luck, day, away)
  KOLVAR_OPERATIONS(Buy, Hold, Break, Close)

 private:
  void OnStart() override {
    // Drawn once at start, so an equal value after a restart shows that the random numbers repeat.
    luck = Random::Range(0, 1'000'000);
    day = Clock::Now().Day();
    Application::OnFocus.Add(this, [this](bool focused) { away = !focused; });
  }
};
KOLVAR_COMPONENT(Kiosk)

constexpr std::string_view kKiosk =
    R"scene([{'name': 'Shop', 'Canvas': {}, 'Kiosk': {}, 'children': [
  {'name': 'Tea', 'position': [-500, 300], 'Rect': {'size': [100, 60]},
   'Button': {'click': '@Kiosk::Buy(5)', 'key': 'T'},
   'children': [{'name': 'Price', 'Rect': {'size': [90, 50]}, 'Text': {'text': '۱٬۲۵۰'}}]},
  {'name': 'Bread', 'position': [-300, 300], 'Rect': {'size': [100, 60]},
   'Button': {'click': '@Kiosk::Buy(20)', 'down': '@Kiosk::Hold(1)', 'up': '@Kiosk::Hold(-1)'}},
  {'name': 'Sign', 'position': [0, 300], 'Rect': {'size': [200, 60]},
   'Text': {'text': {'!fa': 'نان تازه'}}},
  {'name': 'Order', 'position': [300, 300], 'Rect': {'size': [200, 60]}, 'InputField': {}},
  {'name': 'Pad', 'Rect': {'size': [200, 200]}, 'PointerArea': {'drag_end': '@Kiosk::Buy(100)'}}
]}])scene";

// Apart from Cover, each control or blank refuses a tap for a reason of its own. Cover blocks
// Under even though it is not interactable itself. Edge is centred at 660 from the middle of a
// screen 1280 wide, so its centre lies outside.
constexpr std::string_view kObstacles =
    R"scene([{'name': 'Shop', 'Canvas': {}, 'Kiosk': {}, 'children': [
  {'name': 'Under', 'Rect': {'size': 100}, 'Button': {}},
  {'name': 'Cover', 'Rect': {'size': 200}, 'PointerArea': {'interactable': false}},
  {'name': 'Grey', 'position': [300, 0], 'Rect': {'size': 100}, 'Button': {'interactable': false}},
  {'name': 'Edge', 'position': [660, 0], 'Rect': {'size': 100}, 'Button': {'interactable': false}},
  {'name': 'Blank', 'position': [0, 300], 'Rect': {'size': 100}},
  {'name': 'Page', 'active': false, 'children': [
    {'name': 'Inner', 'Rect': {'size': 100}, 'Button': {'click': '@Kiosk::Buy(1)'}}]}
]}])scene";

using DriverTest = GameTest;

TEST_F(DriverTest, ActsAsAPlayerAndReadsTheGame) {
  // In this scene the Pad lies in the middle, so both `swipe up` and `drag Pad` end a drag on it
  // and cost 100 each. Tea's text is that of its child Price, and its Persian digits and separator
  // compare equal to 1250.
  LaunchOn(kKiosk);
  // Tea is bought three times at 5: directly, through its child Price, and by key, which makes the
  // change of -15. Bread at 20 follows twice, by its binding and by the point 340 60 at its
  // centre, so 1000 becomes 945.
  Play(R"(
    set coins 1000  # a comment
    expect scene MadeUp
    remember pref coins
    tap Shop/Tea
    tap Tea/Price
    key T
    expect change pref coins == -15
    tap @Kiosk::Buy(20)
    tap at 340 60
    expect pref coins == 945

    press Bread
    tap Tea
    expect field @Kiosk::held == 1
    release Bread
    expect field Shop@Kiosk::held == 0

    remember pref coins
    swipe up
    drag Pad 0 80
    expect change pref coins == -200

    expect text Tea == 1250
    expect text Sign == "نان تازه"
    expect not text Sign contains شیر
    tap Order
    type دو نان
    expect text Order == "دو نان"
    focus off
    expect field @Kiosk::away == true
  )");
}

TEST_F(DriverTest, AFailureNamesItsLineAndSaysWhy) {
  LaunchOn(kObstacles);
  const std::pair<const char*, const char*> cases[] = {
      {"\n\ntap Under", ":3: tap Under\n  MadeUp/Shop/Under is covered by MadeUp/Shop/Cover"},
      {"tap Grey", "Grey is disabled"},
      {"tap Edge", "off the screen"},
      {"tap Blank", "Blank is not a control"},
      {"tap Inner", "MadeUp/Shop/Page is switched off"},
      {"tap @Kiosk::Buy", "MadeUp/Shop/Page is switched off"},
      {"tap @Kiosk::Close", "no control is bound to"},
      {"tap nder", "no node's path ends in nder"},
      {"tap Grey[2]", "only 1"},
      {"expect hidden Grey", "Grey is shown"},
      {"expect pref coins == 0", "it is nothing"},
      {"expect text Absent != 1", "no node's path"},
      {"expect field @Kiosk::colour != 1", "no field colour"},
      {"until shown Inner within 2", "after 2 s"},
      {"type hello", "no input field"},
      {"release Grey", "no `press`"},
      {"set coins 5", "before the first frame"},
      {"wait soon", "usage: wait SECONDS"},
      {"wait 1 2", "did not expect '2'"},
      {"expect pref coins = 5", "OP must be"},
      {"expect text Grey == \"open", "not closed"},
      {"dance", "'dance' is not one of"},
      {"include absent.play", "there is no script"},
      {"monkey 40", "for 30 s nothing could be pressed"},
  };
  for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason));
}

TEST_F(DriverTest, ALoggedErrorFailsTheStepAndQuittingStopsTheGame) {
  LaunchOn(R"([{'name': 'Till', 'Canvas': {}, 'Kiosk': {}, 'children': [
    {'name': 'Break', 'position': [200, 0], 'Rect': {'size': 99}, 'Button': {'click': '@Kiosk::Break'}},
    {'name': 'Close', 'Rect': {'size': 99}, 'Button': {'click': '@Kiosk::Close'}}]}])");
  EXPECT_THAT(FailureOf("tap Break"), HasSubstr("the till is broken"));
  // Quitting is a state that scripts can expect, but any further tap fails, as the next check
  // shows.
  Play("expect not quit\ntap Close\nexpect quit");
  EXPECT_THAT(FailureOf("tap Close"), HasSubstr("the game has quit"));
}

TEST_F(DriverTest, ARestartKeepsTheSaveAndTheClockAndRepeatsTheChance) {
  LaunchOn(kKiosk);
  // Two taps at 5 leave 40 of the 50 coins. Two seconds carry the clock over midnight to the 23rd,
  // and 86400 more reach the 24th. Kiosk reads the day in OnStart, so the clock is still moved
  // before the restarted scene starts.
  Play(R"(
    set coins 50
    set real 0.1
    set digits "5"
    clock 2026-03-22T23:59:58
    remember field @Kiosk::luck
    repeat 2 if ready Tea then tap Tea
    wait 2
    restart
    clock +86400
    expect field @Kiosk::day == 24
    expect change field @Kiosk::luck == 0
    expect pref coins == 40
    expect pref real == 0.1
  )");
  // Quotes make the value a string even though it looks like a number; the unquoted 0.1 is stored
  // as a float.
  EXPECT_EQ(Prefs::GetString("digits"), "5");
  EXPECT_EQ(Prefs::GetFloat("real"), 0.1f);
}

TEST_F(DriverTest, TheMonkeyPlaysTheSameWayForTheSameSeed) {
  LaunchOn(kKiosk);
  // The restart begins the random sequence again and coins go back to 0, so equal play must spend
  // the same amount. The first check makes sure that the monkey bought something at all.
  Play(R"(
    monkey 20
    expect pref coins < 0
    remember pref coins
    restart
    set coins 0
    monkey 20
    expect change pref coins == 0
  )");
}

TEST_F(DriverTest, ReportsWhatIsShownAndHowFramesWent) {
  LaunchOn(kKiosk);
  Play("tree");
  // Positions count from the screen's centre, while the tree prints the top left corner: 640 - 500
  // - 50 is 90 across, and 360 - 300 - 30 is 30 down.
  EXPECT_THAT(TakeOutput(), HasSubstr("    Tea [90,30 100x60] Button @Kiosk::Buy(5)\n"
                                      "      Price [95,35 90x50] \"۱٬۲۵۰\"\n"));
  Play("stats");
  // Throws away the first report, so the parser below gets a single JSON text. The frames counted
  // then belong to the wait alone: half a second at 60 a second is 30.
  TakeOutput();
  Play("wait 0.5\nstats");
  const Json stats = Json::Parse(TakeOutput()).value();
  EXPECT_EQ(stats["frames"].AsInt(), 30);
  // The scene text names seven nodes, and the MadeUp root that their paths start with is the
  // eighth.
  EXPECT_EQ(stats["nodes"].AsInt(), 8);
  EXPECT_GT(stats["rss_mb"].AsInt(), 0);
}

}  // namespace
}  // namespace kolvar
