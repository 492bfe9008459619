/*
 * Shows one line in a speech box: ShowLine sets the portrait, wrapping and text style, then the
 * text is typed out over time. If the box is hidden, typing waits for the show animation and
 * begins in EndStartAnimation. A first tap completes the text, and the next asks
 * ConversationSystem for another line. Hide runs the closing animation, and OnEndAniamtion then
 * empties the box and reports back. While animating_ is set, taps are ignored.
 */
#include "story/conversation/conversation_vision.h"

#include <algorithm>

#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "story/conversation/conversation_avatar.h"
#include "story/conversation/conversation_system.h"

namespace kolvar::Conversation {
namespace {

constexpr float kWideAspect = 1.69f;  // 16:10 and wider count as wide.

/// Persian lines are shaped one by one, after the wrap and the typing have counted letters.
std::string Shaped(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines) line = PersianLang::GetText(line);
  return Join(lines, "\n");
}

}  // namespace

void ConversationVision::ShowLine(const Line& line) {
  MyText->text.clear();
  record_ = line.Record;
  has_record_ = true;

  has_voice_ = static_cast<bool>(line.Voice);
  if (has_voice_) {
    if (AudioPlayer) AudioPlayer->clip = line.Voice;
    // At least one letter is assumed, so an empty text does not divide by zero. A voice of 6
    // seconds over 60 letters gives 0.1 second each, so typing keeps pace with the speech.
    const int letters = std::max(1, CharacterCount(record_.Text));
    seconds_per_letter_ = line.Voice->Length() / static_cast<float>(letters);
  } else {
    seconds_per_letter_ = EachLetterTypeTime;
  }

  // The old portrait goes off before the new one comes on; when both lines have the same speaker,
  // the reverse order would leave it hidden.
  if (avatar_) avatar_->Deactive();
  avatar_ = line.Speaker;
  if (avatar_) avatar_->Active(*AvatarPlaceRect, line.Face);

  const bool right = record_.IsAlignRight;
  MyText->line_spacing = right ? 1.2f : 0.9f;
  const bool with_speaker = static_cast<bool>(avatar_);
  if (Screen::Aspect() >= kWideAspect) {
    LineLength = with_speaker ? line.LineLength : line.LineLengthAlone;
    MyText->size = right ? 26.f : 23.f;
  } else {
    LineLength = with_speaker ? line.ShortLineLength : line.ShortLineLengthAlone;
    MyText->size = right ? 21.f : 18.f;
  }
  // Wrapping comes before shaping and typing, so line breaks do not shift as letters appear.
  wrapped_ = Join(WrapLine(record_.Text, LineLength), "\n");
  wrapped_characters_ = DecodeUtf8(wrapped_);
  const bool other_language =
      LanguageHandler::Instance &&
      LanguageHandler::Instance->CurrentLanguage != LanguageHandler::Language::Persian &&
      LanguageHandler::Instance->CurrentLanguage != LanguageHandler::Language::English;
  // Lines are one more than the breaks, so three breaks make four lines, and the text gets smaller
  // and tighter.
  if (Screen::Aspect() >= kWideAspect && other_language &&
      std::ranges::count(wrapped_, '\n') + 1 > 3) {
    MyText->size = 21;
    MyText->line_spacing = 0.7f;
  }
  MyText->color = line.TextColor;
  MyText->align = right ? Align::TopRight : Align::TopLeft;
  MyText->wrap = !right;

  SetFullyShown(false);
  typing_ = false;
  // A box that is already open starts typing at once; otherwise typing_ stays false until the show
  // animation has ended.
  if (GetNode()->IsActive() && !animating_) {
    StartTyping();
  } else {
    GetNode()->SetActive(true);
    animating_ = true;
    BaseAnimator->SetTrigger(with_speaker ? "ShowAvatar" : "ShowNull");
  }
}

void ConversationVision::StartTyping() {
  if (has_voice_ && AudioPlayer) AudioPlayer->Play();
  typing_time_ = 0;
  duration_ = seconds_per_letter_ * static_cast<float>(wrapped_characters_.size());
  typing_ = true;
  ShowCharacters(0);
}

void ConversationVision::OnFrame() {
  if (!typing_) return;
  typing_time_ += Time::Delta();
  // An empty text has a duration of 0 and counts as finished, which avoids the division.
  const float progress = duration_ > 0 ? typing_time_ / duration_ : 1;
  if (progress >= 1) {
    FinishTyping();
    return;
  }
  const int last = std::max(0, static_cast<int>(wrapped_characters_.size()) - 1);
  // With 41 characters, half the time shows 20 of them. The last character is held back until
  // FinishTyping.
  const int shown = std::clamp(RoundToInt(std::clamp(progress, 0.f, 1.f) * last), 0, last);
  ShowCharacters(shown);
}

// Reached when the time is up or by a tap. The voice is left playing, and a further tap stops it.
void ConversationVision::FinishTyping() {
  typing_ = false;
  SetFullyShown(true);
  ShowCharacters(wrapped_characters_.size());
}

void ConversationVision::ShowCharacters(size_t count) {
  shown_letters_ = static_cast<int>(count);
  const std::string part = EncodeUtf8(std::u32string_view(wrapped_characters_).substr(0, count));
  // The visible part is shaped anew at each step, because the form of a Persian letter depends on
  // its neighbours.
  MyText->text = record_.RTLRequired ? Shaped(part) : part;
}

void ConversationVision::SetFullyShown(bool shown) {
  fully_shown_ = shown;
  if (NextMark) NextMark->SetActive(shown);
}

void ConversationVision::OnTap() {
  if (animating_) return;
  if (typing_) {
    FinishTyping();
    return;
  }
  // Neither typing nor complete means this line has already been passed on, or none is shown.
  if (!fully_shown_) return;
  if (has_voice_ && AudioPlayer && AudioPlayer->IsPlaying()) AudioPlayer->Stop();
  // Cleared before the call, since NextLine may put a new line into this box at once, and one line
  // must not be passed twice.
  SetFullyShown(false);
  if (ConversationSystem::Instance) ConversationSystem::Instance->NextLine();
}

void ConversationVision::Hide(bool full_end) {
  // Kept until the animation ends, when OnEndAniamtion passes it to BoxHidden to tell the end of
  // the talk from a change of box.
  FullEnd = full_end;
  typing_ = false;
  if (NextMark) NextMark->SetActive(false);
  animating_ = true;
  BaseAnimator->SetTrigger("Hide");
}

void ConversationVision::EndStartAnimation() {
  animating_ = false;
  // Clear drops the record, so a show animation that ends after it types nothing.
  if (has_record_) StartTyping();
}

void ConversationVision::OnEndAniamtion() {
  animating_ = false;
  // Must come before BoxHidden, which may put the waiting line into this same box; clearing
  // afterwards would wipe it.
  Clear();
  if (ConversationSystem::Instance) ConversationSystem::Instance->BoxHidden(*this, FullEnd);
}

void ConversationVision::Clear() {
  GetNode()->SetActive(false);
  // The portrait is only switched off here; ConversationSystem made the copy and destroys it in
  // FinalStep.
  if (avatar_) avatar_->Deactive();
  avatar_ = nullptr;
  has_record_ = false;
  typing_ = false;
  SetFullyShown(false);
  shown_letters_ = 0;
  MyText->text.clear();
}

}  // namespace kolvar::Conversation

KOLVAR_COMPONENT(kolvar::Conversation::ConversationVision)
