/*
 * Plays the game from the menu into a run to see which roadside figure the backend's "WantedShow"
 * value brings out. LaunchWith plants the value and reaches the menu, and StartRun goes through
 * city and garage to the GamePlay scene, so they are called in that order.
 */
#include "meta/rewards/wanted_figure.h"

#include "engine/base/json.h"
#include "engine/content/content.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

class WantedFigureTest : public GameTest {
 protected:
  void LaunchWith(std::string flags) {
    // Set before Launch, which runs it; `flags` is spliced in as raw JSON members of title_data,
    // so it carries its own quotes.
    options_.game.on_launch = [flags] {
      Content::Provide("services/backend",
                       *Json::Parse(R"({"titles": ["K0LVAR-1"], "title_data": {)" + flags + "}}"));
    };
    Launch("Menu");
    Play("include meta/_returning_player.play \n until ready Play within 20 \n wait 3");
  }
  void StartRun() {
    Play(
        "tap Play \n until ready @Menu_UI_City_PointPage::OnClickSelect within 6 \n"
        "tap @Menu_UI_City_PointPage::OnClickSelect \n until scene Store_Garage within 5 \n"
        "until ready Start within 3 \n wait 1.3 \n tap Start \n until scene GamePlay within 10 \n"
        "wait 2");
  }
};

TEST_F(WantedFigureTest, TheNamedFigureWalksAheadOfTheTaxi) {
  LaunchWith(R"("WantedShow": "2")");
  StartRun();
  Play("expect shown Wanted/Figure/Khalafkar \n expect hidden Wanted/Figure/Jahel");
}

TEST_F(WantedFigureTest, WithNoneNamedTheFiguresAreGone) {
  LaunchWith(R"("WantedShow": "0")");
  StartRun();
  Play("expect hidden Wanted/Figure");
}

}  // namespace
}  // namespace kolvar
