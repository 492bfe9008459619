/*
 * Tests gift codes from the server's answer to the collected gift. The parser is checked on text
 * alone; then a phone page is dialled against the game's gift service on a local server. Dialling
 * opens a window that loads the gifts and shows them on one card in turn, and each collected gift
 * is reported to a listener as a category and an item.
 */
#include "meta/rewards/gift_phone.h"

#include <gmock/gmock.h>

#include "core/online/online_test.h"
#include "core/online/service_addresses.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace kolvar {
namespace {

using NuboGames::GiftStruct;
using NuboGames::ReadGifts;
using testing::ElementsAre;
using testing::Pair;

TEST(GiftAnswer, RecordsFollowDoneAndAnythingMalformedIsRefusedWhole) {
  // The first word may be in capitals with a space after it. A record is two numbers, then reason
  // lines up to one that starts with three dashes, and slots without a record stay not full.
  const auto read = ReadGifts("DONE \n-1\n500\nfirst line\nsecond line\n---\n404\n1\n---end\n");
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[0].CategoryID, -1);
  EXPECT_EQ((*read)[0].ItemID, 500);
  EXPECT_EQ((*read)[0].Reason, "first line\nsecond line");
  EXPECT_EQ((*read)[1].CategoryID, 404);
  EXPECT_EQ((*read)[1].Reason, "");
  EXPECT_TRUE((*read)[1].isFull);
  EXPECT_FALSE((*read)[2].isFull);

  std::string twelve = "done\n";
  for (int i = 0; i < 12; ++i) twelve += "-1\n" + std::to_string(i) + "\n---\n";
  const auto ten = ReadGifts(twelve);
  ASSERT_TRUE(ten);
  EXPECT_TRUE((*ten)[9].isFull);
  // Twelve records came; the tenth slot holds the tenth of them, item 9, not a later one.
  EXPECT_EQ((*ten)[9].ItemID, 9);

  // An answer that does not begin with "done" means no gifts, even if a record follows. It is not
  // an error.
  for (const char* none : {"", "no gifts\n-1\n5\n---\n", "done", "done\n"}) {
    const auto empty = ReadGifts(none);
    ASSERT_TRUE(empty) << none;
    EXPECT_FALSE((*empty)[0].isFull) << none;
  }
  // One bad record spoils the whole answer: a missing closing line, a cut record, a word for a
  // number, or carriage returns.
  for (const char* bad : {"done\n-1\n500\nreason", "done\n-1\n", "done\nabc\n5\n---\n",
                          "done\r\n-1\r\n500\r\nreason\r\n---\r\n"}) {
    EXPECT_FALSE(ReadGifts(bad)) << bad;
  }
}

/// The phone on the menu's canvas, talking to the game's own gift service over real HTTP.
class GiftPhoneTest : public OnlineTest {
 protected:
  GiftPhoneTest() {
    ServeOverLoopback();
    Boot();
    root_ = Build("{'name': 'Ui', 'Canvas': {}, 'children': [{'use': 'meta/rewards/gift_phone'}]}");
    Step();
    NuboGames::Phone::OnCollected.Add(
        &listener_, [this](int category, int item) { collected_.emplace_back(category, item); });
    NuboGames::FetchGifts::Activate();
    Step();
  }
  NuboGames::Phone& Keypad() { return *root_->FindBelow("Phone")->Get<NuboGames::Phone>(); }
  NuboGames::GiftsWindow& Window() { return *Keypad().giftsWindow; }
  NuboGames::GiftSection& Card() { return *Window().giftSection; }
  // Clears what was typed before, then presses one key per byte, so a code must be plain ASCII. A
  // timeout ends this helper alone, and the calling test goes on.
  void Dial(const std::string& code) {
    Keypad().ResetButton_Click();
    for (char c : code) Keypad().KeypadButton_Click(std::string(1, c));
    Keypad().DialButton_Click();
    ASSERT_TRUE(PlayUntil([this] { return !Window().DownloadingPanel->IsActive(); }, 10));
  }

  Node* root_ = nullptr;
  Object listener_;
  std::vector<std::pair<int, int>> collected_;
};

TEST_F(GiftPhoneTest, EachGiftOfACodeIsCollectedOnceAndTheCodeIsGoodOnce) {
  Dial("*2026#");
  ASSERT_TRUE(Card().GetNode()->IsActive());
  Card().CollectButton_Click();
  EXPECT_TRUE(Card().GetNode()->IsActive()) << "the second gift shows on the same card";
  Card().CollectButton_Click();
  EXPECT_FALSE(Window().IsOpen());
  // Both gifts arrive in the order the server listed them.
  EXPECT_THAT(collected_, ElementsAre(Pair(-1, 500), Pair(404, 1)));

  Dial("*2026#");
  EXPECT_TRUE(Window().NoGiftsPanel->IsActive());
  EXPECT_FALSE(Window().Gifts()[0].isFull) << "a refused code leaves nothing to collect";
  EXPECT_EQ(collected_.size(), 2u);
}

TEST_F(GiftPhoneTest, TheKeypadHoldsTwentyAndPastesOnlyDigitsStarsAndHashes) {
  for (int i = 0; i < 21; ++i) Keypad().KeypadButton_Click("7");
  // The twenty-first press is dropped and the first twenty stay.
  EXPECT_EQ(Keypad().Code(), std::string(20, '7'));
  // The code is full at twenty, so it is emptied to make room for the paste.
  Keypad().ResetButton_Click();
  Input::Get().SetClipboard("12-ab*#۳4");
  Keypad().ScreenText_Touched();
  // The paste button appears only after the screen text has been touched, and within this time.
  StepSeconds(0.8f);
  ASSERT_TRUE(Keypad().PasteButton->IsActive());
  Keypad().PasteButton_Click();
  // The dash and the letters are left out, while the Persian digit counts as a digit and is kept
  // as it is.
  EXPECT_EQ(Keypad().Code(), "12*#۳4");
  Keypad().CloseButton_Click();
  EXPECT_FALSE(Keypad().PhoneObj->IsActive());
}

TEST_F(GiftPhoneTest, AServerThatIsNotThereSaysSoAndPaysNothing) {
  // Set after the game has booted, so the address has to be read when the code is dialled.
  ServiceAddresses::Set("gifts", "http://127.0.0.1:9");
  Dial("1404");
  EXPECT_TRUE(Window().ErrorPanel->IsActive());
  EXPECT_NE(Window().errorText->text, "");
  Keypad().CloseButton_Click();
  EXPECT_TRUE(Keypad().PhoneObj->IsActive()) << "the phone stays while the window is open";
  EXPECT_TRUE(collected_.empty());
}

}  // namespace
}  // namespace kolvar
