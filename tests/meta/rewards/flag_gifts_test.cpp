/*
 * Launches the whole game with chosen backend features switched on and checks that each gift page
 * appears as often as it should. Scripts wait for a page, press its buttons and restart the game,
 * so the checks cover what survives in the save from one run to the next.
 */
#include "meta/rewards/flag_gifts.h"

#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "engine/base/json.h"
#include "engine/content/content.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

/// The game with the backend switching the given features on.
class FlagGiftsTest : public GameTest {
 protected:
  // Takes the inside of a JSON object, such as "DerbyGift": "1". The callback is stored in the
  // options, which outlive this call, so it holds its own copy, and it must be set before Launch.
  void LaunchWith(std::string flags) {
    options_.game.on_launch = [flags] {
      Content::Provide("services/backend",
                       *Json::Parse(R"({"titles": ["K0LVAR-1"], "title_data": {)" + flags + "}}"));
    };
    Launch("Menu");
    Play("include meta/_returning_player.play");
  }
};

TEST_F(FlagGiftsTest, AWantedPosterShowsAtThreeMenuVisitsThenNeverAgain) {
  LaunchWith(R"("WantedPoster": "2", "WantedShow": "0")");
  for (int visit = 1; visit <= 3; ++visit) {
    Play("until ready WantedPage@WantedPage::OnClose within 20");
    if (visit == 1) Play("wait 0.5 \n shot wanted_page.png");
    // The visit is counted when the poster opens, before it is closed.
    EXPECT_EQ(UserData::GetInt("Wanted_W1Count"), visit);
    Play("tap WantedPage@WantedPage::OnClose \n restart");
  }
  EXPECT_TRUE(UserData::GetBool("Wanted_W1IsDone"));
  // The wait gives a poster time to turn up; checked at once, it could be hidden merely because it
  // had not opened yet.
  Play("until scene Menu within 20 \n wait 8 \n expect hidden WantedPage/Page");
  EXPECT_EQ(UserData::GetInt("Wanted_W1Count"), 3);
}

TEST_F(FlagGiftsTest, TheClubGiftFitsTheClubsHoodAndStickerOnTheChosenCarOnce) {
  LaunchWith(R"("DerbyGift": "1")");
  Play(R"(
    until ready DerbyGift/Page/Panel/Body/Clubs/Buttons/Red within 20
    wait 0.5
    shot club_gift.png
    tap Red
    until ready DerbyGift/Cars/Page/Panel/Body/List/Content/*@LootBoxCarItem::OnClick within 3
    tap DerbyGift/Cars/Page/Panel/Body/List/Content/*@LootBoxCarItem::OnClick
    until ready @MessageBox::OnOkClick within 3
    tap @MessageBox::OnOkClick
    expect hidden DerbyGift/Page
  )");
  const std::string id = PlayerInfo::Instance->Cars.at(0).UniqueId;
  // Decorations are saved under the car's own id, so the gift belongs to that one car.
  EXPECT_EQ(UserData::GetInt(id + "_A_Hood"), 3);
  EXPECT_EQ(UserData::GetInt(id + "_A_Hood_Color"), 1);
  EXPECT_EQ(UserData::GetInt(id + "_A_Sticker"), 13) << "the reds' scarf";
  EXPECT_TRUE(UserData::GetBool("IsDoneDerby"));
  Play("restart \n until scene Menu within 20 \n wait 8 \n expect hidden DerbyGift/Page");
}

}  // namespace
}  // namespace kolvar
