/*
 * Plays conversations in a booted game and checks how lines are wrapped, typed out, voiced, shaped
 * and ended. Test data goes in as JSON under a content name, PlayConversation starts it, and
 * stepping frames and tapping the screen drive it to the end callback. The layer is one shared
 * instance that plays a single conversation at a time, so a test that plays several must let one
 * finish before the next begins.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "story/conversation/conversation_avatar.h"
#include "story/conversation/conversation_data.h"
#include "story/conversation/conversation_system.h"
#include "story/conversation/conversation_vision.h"
#include "support/core_test.h"

namespace kolvar::Conversation {
namespace {

using testing::ElementsAre;

TEST(WrapLine, BreaksAtTheLastBlankEachTimeTheCountRunsOut) {
  struct Case {
    const char* text;
    int length;
    std::vector<std::string> lines;
  };
  // The limit is a count that restarts where it ran out, not at the start of the new line. In the
  // first case it runs out inside "four", the break falls after "three", and the two letters
  // already read are not counted again. So "four five" may hold nine letters under a limit of 8.
  const Case cases[] = {
      {"one two three four five six", 8, {"one two", "three", "four five", "six"}},
      {"short", 40, {"short"}},
      {"", 8, {""}},
      // A word longer than the line is cut at the limit, and the rest goes on.
      {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl", "mn"}},
      // Letters count, not bytes.
      {"سلام سلام سلام", 11, {"سلام سلام", "سلام"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapLine(c.text, c.length), c.lines) << c.text;
}

/// A booted game with the street's conversation layer, and conversations between Ali and Reza.
class Conversations : public CoreTest {
 protected:
  Conversations() {
    Boot();
    Build("{'name': 'Talk', 'use': 'story/conversation'}");
    Step();
  }

  ConversationSystem& talk() { return *ConversationSystem::Instance; }

  // Registers a conversation in which avatar 0 is Ali in red and avatar 1 is Reza in green.
  // Content is stored under the full path, while the asset is asked for by its short name. Braces
  // are doubled because Format reads single ones as placeholders.
  static Asset<ConversationData> Provide(const std::string& name, const std::string& lines) {
    const auto speaker = [](const char* who, const char* colour) {
      return Format(
          "{{'name': '{0}', 'Rect': {{}}, 'Animator': {{'animation': {{'states': {{'normal': {{}}, "
          "'smile': {{}}}}}}}}, 'ConversationAvatar': {{'CharacterName': '{0}', 'MyRect': '.', "
          "'AvatarRigoGraphic': '.', 'TextColor': '{1}', 'NormalFace': {{'AnimName': 'normal'}}, "
          "'Faces': [{{'Mode': 'Smile', 'AnimName': 'smile'}}]}}}}",
          who, colour);
    };
    Content::Provide(
        "story/conversations/" + name,
        ParseJson(Format("{{'Avatars': [{}, {}], 'Dialogues': [{}]}}", speaker("Ali", "#ff0000"),
                         speaker("Reza", "#00ff00"), lines)));
    return Asset<ConversationData>(name);
  }

  // Tests the condition before the first frame, so one that already holds costs no time. Running
  // out of seconds fails the test.
  void StepUntil(const std::function<bool()>& done, float seconds = 5) {
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond && !done(); ++frame) Step();
    ASSERT_TRUE(done());
  }
  /// Taps, then lets the next line type out and the boxes settle.
  void TapAndSettle() {
    talk().OnClickOnScreen();
    StepSeconds(1.5f);
  }
  /// What the current box shows, as it was written.
  std::string Shown() {
    // Reads the wrapped text from before shaping, since the text on screen may be reshaped
    // Persian. The count is in letters, so the cut is made on decoded characters; cutting bytes
    // could split one.
    const ConversationVision* box = talk().CurrentBox();
    if (!box) return "";
    return EncodeUtf8(DecodeUtf8(box->WrappedText()).substr(0, box->ShownLetters()));
  }
};

TEST_F(Conversations, TypeEachLineOutAndMoveOnOnlyOnceItIsWhole) {
  const auto data = Provide("ali_reza",
                            "{'AvatarIndex': 0, 'Vision': 'Left', 'DialogueID': 'hello there'},"
                            "{'AvatarIndex': 0, 'Vision': 'Left', 'DialogueID': 'second'},"
                            "{'AvatarIndex': 1, 'Vision': 'Right', 'DialogueID': 'third one',"
                            " 'FaceModeAnim': ' Smile '}");
  std::vector<bool> ends;
  int end_events = 0;
  talk().OnEndConversationEvent.Add(&talk(), [&] { ++end_events; });
  talk().PlayConversation(data, [&](bool done) { ends.push_back(done); });
  EXPECT_TRUE(talk().Layer->IsActive());
  StepUntil([&] { return talk().CurrentBox() && talk().CurrentBox()->IsTyping(); });
  EXPECT_EQ(talk().CurrentBox(), talk().LeftVision.Get());
  EXPECT_EQ(talk().LeftVision->MyText->color, Color(1, 0, 0, 1)) << "the speaker's colour";

  talk().OnClickOnScreen();
  EXPECT_EQ(Shown(), "hello there") << "a tap while typing shows the whole line";
  EXPECT_EQ(talk().Counter(), 0) << "and only the next tap moves on";

  talk().OnClickOnScreen();
  EXPECT_EQ(talk().Counter(), 1);
  EXPECT_TRUE(talk().LeftVision->IsTyping()) << "the same speaker's box types on without a hide";
  StepSeconds(1);
  EXPECT_EQ(Shown(), "second");

  talk().OnClickOnScreen();
  EXPECT_TRUE(talk().LeftVision->IsAnimating()) << "the other side hides the first box";
  // The counter went to 2 with the tap before, while the first box was still hiding. This tap must
  // neither raise it further nor cut the animation short.
  talk().OnClickOnScreen();
  EXPECT_EQ(talk().Counter(), 2) << "a tap while a box animates does nothing";
  StepUntil([&] { return talk().RightVision->IsFullyShown(); });
  EXPECT_FALSE(talk().LeftVision->GetNode()->IsActive());
  EXPECT_EQ(Shown(), "third one");
  Node* reza = talk().RightVision->AvatarPlaceRect->GetNode()->Children().at(0);
  EXPECT_EQ(reza->Get<Animator>()->CurrentState(), "smile") << "faces match trimmed, any case";

  // The refusal comes through the callback, at once and with false. It leaves the running
  // conversation alone and does not raise the end event, which is counted once below.
  talk().PlayConversation(data, [&](bool done) { ends.push_back(done); });
  EXPECT_THAT(ends, ElementsAre(false)) << "a second conversation is refused meanwhile";
  EXPECT_EQ(Shown(), "third one");

  talk().OnClickOnScreen();
  StepUntil([&] { return !talk().IsPlaying; });
  EXPECT_THAT(ends, ElementsAre(false, true));
  EXPECT_EQ(end_events, 1);
  EXPECT_FALSE(talk().Layer->IsActive());
  EXPECT_EQ(talk().CurrentSpeaker(), nullptr) << "the speaker is forgotten at the end";
  // The copies are still allowed to exist in the frame that ends the talk; one more frame clears
  // them.
  Step();
  EXPECT_TRUE(talk().AvatarHolder->Children().empty()) << "the speakers' copies go";
}

TEST_F(Conversations, StartTheNextConversationFromTheEndOfThePrevious) {
  const auto first = Provide("first", "{'AvatarIndex': 1, 'DialogueID': 'one'}");
  const auto second =
      Provide("second", "{'AvatarIndex': 0, 'Vision': 'Left', 'DialogueID': 'two'}");
  std::vector<std::string> calls;
  talk().PlayConversation(first, [&](bool) {
    // The system must already count as idle when it calls back. Were IsPlaying still true here,
    // the nested call would be refused and "second refused" recorded.
    calls.push_back(talk().IsPlaying ? "first, still playing" : "first");
    EXPECT_EQ(talk().CurrentSpeaker(), nullptr) << "the last speaker is forgotten before the end";
    talk().PlayConversation(
        second, [&](bool done) { calls.push_back(done ? "second" : "second refused"); });
  });
  StepSeconds(1);
  TapAndSettle();
  EXPECT_THAT(calls, ElementsAre("first"));
  EXPECT_TRUE(talk().Layer->IsActive());
  EXPECT_EQ(Shown(), "two") << "the second one plays from its first line";
  EXPECT_EQ(talk().CurrentSpeaker()->CharacterName, "Ali");
  TapAndSettle();
  EXPECT_THAT(calls, ElementsAre("first", "second"));
  EXPECT_FALSE(talk().IsPlaying);
}

TEST_F(Conversations, WaitForTheStartSoundBeforeTheFirstLine) {
  // The length is read from the clip, so the checks a tenth of a second either side of its end
  // still hold if the sound changes.
  const std::string sound = "talk/E1_Medicine_Bought/line00";
  const float seconds = Asset<SoundClip>(sound)->Length();
  Content::Provide("story/conversations/sounded",
                   ParseJson("{'IsStartWithCustomSound': true, 'StartSound': '" + sound +
                             "', 'Avatars': [], 'Dialogues': [{'WithoutAvatar': true, "
                             "'DialogueID': 'سلام'}]}"));
  talk().PlayConversation(Asset<ConversationData>("sounded"), nullptr);
  StepSeconds(seconds - 0.1f);
  EXPECT_EQ(talk().CurrentBox(), nullptr);
  StepSeconds(0.2f);
  EXPECT_NE(talk().CurrentBox(), nullptr);
}

TEST_F(Conversations, EndAtOnceWithNoLines) {
  Content::Provide("story/conversations/silent", ParseJson("{'Avatars': [], 'Dialogues': []}"));
  int ends = 0;
  // Adds 1 for a finished conversation and 0 for a refused one. No frame is stepped, so the
  // callback has to come from inside PlayConversation.
  talk().PlayConversation(Asset<ConversationData>("silent"), [&](bool done) { ends += done; });
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(talk().Layer->IsActive());
  EXPECT_FALSE(talk().IsPlaying);
}

TEST_F(Conversations, TypeAtTheBoxsPaceOrInStepWithTheVoice) {
  // 40 letters at 0.035 s each: 1.4 s to type.
  const auto data = Provide(
      "pace", "{'AvatarIndex': 0, 'DialogueID': 'abcdefghi abcdefghi abcdefghi abcdefghij'}");
  talk().PlayConversation(data, nullptr);
  StepUntil([&] { return talk().RightVision->IsTyping(); });
  // Half of the 1.4 s shows about 20 letters. At 1.3 s some 37 are out and the box still types; at
  // 1.5 s it is done.
  StepSeconds(0.7f);
  EXPECT_NEAR(talk().RightVision->ShownLetters(), 20, 2);
  StepSeconds(0.6f);
  EXPECT_TRUE(talk().RightVision->IsTyping());
  StepSeconds(0.2f);
  EXPECT_TRUE(talk().RightVision->IsFullyShown());
  EXPECT_EQ(talk().RightVision->ShownLetters(), 40);
  // The second after it lets the box close; a conversation started too early would be refused.
  talk().EndTalk();
  StepSeconds(1);

  // With a voice the letters come as fast as it speaks them.
  const std::string voice = "talk/E1_Medicine_Bought/line00";
  const float seconds = Asset<SoundClip>(voice)->Length();
  // At the box's own pace the 19 letters take about 0.67 s. The voice must be clearly longer, or
  // the test could not tell the two paces apart.
  ASSERT_GT(seconds, 1);
  const auto spoken = Provide("spoken",
                              "{'AvatarIndex': 0, 'DialogueID': 'abcdefghi abcdefghi', "
                              "'AudioClip': '" +
                                  voice + "'}");
  talk().PlayConversation(spoken, nullptr);
  StepUntil([&] { return talk().RightVision->IsTyping(); });
  EXPECT_TRUE(talk().RightVision->AudioPlayer->IsPlaying());
  StepSeconds(seconds - 0.1f);
  EXPECT_TRUE(talk().RightVision->IsTyping());
  StepSeconds(0.2f);
  EXPECT_TRUE(talk().RightVision->IsFullyShown());
  talk().OnClickOnScreen();
  EXPECT_FALSE(talk().RightVision->AudioPlayer->IsPlaying()) << "moving on stops the voice";
}

TEST_F(Conversations, ShapePersianLineByLineAndSizeItToTheScreen) {
  const std::string line =
      Join({"عمو جان این تاکسی رو بده به من، قول میدم مثل چشمام",
            "ازش مواظبت کنم، به خدا، به جون مامان، هر شب هم",
            "می‌شورمش و روغنش رو عوض می‌کنم، فقط یه هفته"},
           " ");
  const auto data = Provide("persian", "{'AvatarIndex': 0, 'DialogueID': '" + line + "'}");
  struct Case {
    int width, height;
    float font;
    int length;
  };
  // The two rows are a 16:9 and a 4:3 screen. On the second, the Persian line breaks at
  // EnglishTextLineSize_iPad, so changing that field moves Persian breaks too.
  for (const Case c : {Case{1280, 720, 26, talk().PersianTextLineSize},
                       Case{1024, 768, 21, talk().EnglishTextLineSize_iPad}}) {
    Screen::SetSize(c.width, c.height);
    talk().PlayConversation(data, nullptr);
    StepSeconds(1);
    // The text is far too long to type out in one second, so this tap completes it.
    talk().OnClickOnScreen();
    const ConversationVision& box = *talk().RightVision;
    EXPECT_EQ(box.MyText->size, c.font) << c.width;
    EXPECT_EQ(box.MyText->align, Align::TopRight);
    std::vector<std::string> shaped;
    // Wrapping comes before shaping. Shaping turns the letters round for display, so breaking the
    // shaped text would put the end of the sentence on the top line.
    for (const auto& piece : WrapLine(line, c.length)) {
      shaped.push_back(PersianLang::GetText(piece));
    }
    // With a single line, shaping piece by piece and shaping the whole would look the same.
    EXPECT_GT(shaped.size(), 1u);
    EXPECT_EQ(box.MyText->text, Join(shaped, "\n"));
    talk().EndTalk();
    StepSeconds(1);
    EXPECT_FALSE(talk().IsPlaying);
  }
}

}  // namespace
}  // namespace kolvar::Conversation
