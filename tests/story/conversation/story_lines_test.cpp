#include <gmock/gmock.h>

#include <set>

#include "engine/audio/sound_clip.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "story/conversation/conversation_avatar.h"
#include "story/conversation/conversation_data.h"
#include "story/conversation/conversation_system.h"
#include "story/conversation/multi_question.h"
#include "support/world_test.h"

namespace kolvar::Conversation {
namespace {

using StoryLines = WorldTest;

/// What the line shaper turns round correctly: Persian letters, blanks and plain punctuation.
/// Brackets would come out mirrored, Persian digits backwards, and an Arabic kaf or yeh in
/// other shapes than the font's Persian ones.
bool Shapes(char32_t c) {
  constexpr std::u32string_view kPersianOnly = U"\u067E\u0686\u0698\u06A9\u06AF\u06CC\u200C";
  const bool letter = (c >= 0x0621 && c <= 0x063A) || c == 0x0641 || c == 0x0642 ||
                      (c >= 0x0644 && c <= 0x0648) || kPersianOnly.find(c) != kPersianOnly.npos;
  return letter || std::u32string_view(U" .!?\u060C\u061F:").find(c) != std::u32string_view::npos;
}

TEST_F(StoryLines, EveryLineHasASpeakerWithItsFaceAndVoiceAndWrapsBetweenWords) {
  const std::string prefix = "story/conversations/";
  const auto names = Content::List(prefix);
  ASSERT_GT(names.size(), 30u);
  // The lengths that the street's layer breaks lines at.
  const ConversationSystem& layer =
      *Template<ConversationSystem>("story/conversation").operator->();
  for (const std::string& document : names) {
    const std::string name = document.substr(prefix.size());
    const ConversationData& data = *Asset<ConversationData>(name);
    ASSERT_FALSE(data.Dialogues.empty()) << name;
    for (const auto& line : data.Dialogues) {
      const std::string where = name + ": " + line.DialogueID;
      ASSERT_TRUE(HasIndex(data.Avatars, line.AvatarIndex)) << where;
      const ConversationAvatar& speaker = *data.Avatars[line.AvatarIndex].operator->();
      std::set<std::string> faces = {speaker.NormalFace.AnimName};
      for (const auto& face : speaker.Faces) faces.insert(face.AnimName);
      EXPECT_TRUE(faces.contains(line.FaceModeAnim)) << where << " (" << line.FaceModeAnim << ")";
      EXPECT_EQ(line.Vision == VisionAlign::Right, speaker.CharacterName == "babak") << where;
      EXPECT_TRUE(line.AudioClip && SoundClip::Exists(line.AudioClip.Name())) << where;
      for (const char32_t c : DecodeUtf8(line.DialogueID)) {
        EXPECT_TRUE(Shapes(c)) << where << " has U+" << std::hex << static_cast<int>(c);
      }
      // No word is cut: every wrapped line but the last is a whole run of words.
      const auto wrapped = WrapLine(line.DialogueID, layer.PersianTextLineSize);
      EXPECT_EQ(Join(wrapped, " "), line.DialogueID) << where;
      EXPECT_LE(wrapped.size(), 2u) << where << " does not fit its box";
    }
  }
}

TEST_F(StoryLines, EveryTopicHasATextAndAConversation) {
  const std::string prefix = "story/questions/";
  const auto names = Content::List(prefix);
  ASSERT_EQ(names.size(), 3u);
  for (const std::string& document : names) {
    const auto& menu = *Asset<MultiQuestion::MultiQuestionData>(document.substr(prefix.size()));
    ASSERT_FALSE(menu.Questions.empty()) << document;
    for (const auto& topic : menu.Questions) {
      EXPECT_FALSE(topic.QuestionTitleCode.empty()) << topic.id;
      EXPECT_TRUE(ConversationData::Exists(topic.Data.Name())) << topic.id;
    }
  }
}

}  // namespace
}  // namespace kolvar::Conversation
