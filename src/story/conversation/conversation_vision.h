#pragma once

#include <string>

#include "core/text/language_handler.h"
#include "engine/scene/component.h"
#include "story/conversation/conversation_data.h"

namespace kolvar {
class Animator;
class Rect;
class SoundSource;
class Text;
}  // namespace kolvar

namespace kolvar::Conversation {

class ConversationAvatar;
class ConversationSystem;

/// One of the two speech boxes. It types its line out in step with the voice, and its animator
/// ("ShowAvatar", "ShowNull", "Hide") calls back at the end of showing and of hiding.
class ConversationVision : public Component {
 public:
  /// What the player hands over with a line.
  struct Line {
    LanguageHandler::TranslatedText Record;
    Asset<SoundClip> Voice;
    Ref<ConversationAvatar> Speaker;
    std::string Face;
    Color TextColor;
    int LineLength = 0;
    int ShortLineLength = 0;  ///< The length on a narrow screen.
    int LineLengthAlone = 0;  ///< With no speaker beside it.
    int ShortLineLengthAlone = 0;
  };

  VisionAlign MyVision = VisionAlign::Right;
  Ref<Rect> AvatarPlaceRect;
  Ref<Text> MyText;
  Ref<Animator> BaseAnimator;
  Ref<SoundSource> AudioPlayer;
  float EachLetterTypeTime = 0.04f;  ///< Seconds a letter, for a line with no voice.
  int LineLength = 0;                ///< Characters, set for each line.
  bool FullEnd = false;              ///< The next hide ends the conversation.
  Ref<Node> NextMark;                ///< Shown while a tap would move on.

  void ShowLine(const Line& line);
  /// A tap anywhere while this box is current.
  void OnTap();
  /// Starts hiding; `full_end` ends the conversation once it is hidden.
  void Hide(bool full_end);
  /// The last line is over and the box is to be forgotten without its hide.
  void Clear();

  bool IsTyping() const { return typing_; }
  bool IsFullyShown() const { return fully_shown_; }
  bool IsAnimating() const { return animating_; }
  /// What the box shows now, in reading order, with its line breaks.
  const std::string& WrappedText() const { return wrapped_; }
  /// How many characters of it are typed out.
  int ShownLetters() const { return shown_letters_; }

  void EndStartAnimation();
  void OnEndAniamtion();

  KOLVAR_FIELDS(MyVision, AvatarPlaceRect, MyText, BaseAnimator, Optional(AudioPlayer),
                EachLetterTypeTime, Optional(NextMark))
  KOLVAR_OPERATIONS(EndStartAnimation, OnEndAniamtion)

 private:
  void OnFrame() override;

  void StartTyping();
  void FinishTyping();
  void ShowCharacters(size_t count);
  void SetFullyShown(bool shown);

  float seconds_per_letter_ = 0;
  bool has_voice_ = false;
  std::string wrapped_;
  std::u32string wrapped_characters_;
  LanguageHandler::TranslatedText record_;
  bool has_record_ = false;
  Ref<ConversationAvatar> avatar_;
  bool fully_shown_ = false;
  bool typing_ = false;
  bool animating_ = false;
  int shown_letters_ = 0;
  float typing_time_ = 0;
  float duration_ = 0;
};

}  // namespace kolvar::Conversation
