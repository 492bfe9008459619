/*
 * Steps through a conversation's lines and hands each to the left or right ConversationVision.
 * PlayConversation copies the portraits and starts PlayConversationList, which shows the line at
 * counter_ through PutLine, at once or after the present box has hidden. The boxes drive the rest:
 * NextLine moves the counter on, and BoxHidden puts the waiting line or finishes. Both ways of
 * ending meet in FinalStep, which clears the state and reports to the caller.
 */
#include "story/conversation/conversation_system.h"

#include "core/text/language_handler.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "story/conversation/conversation_avatar.h"
#include "story/conversation/conversation_vision.h"
#include "story/street/story_game_play.h"

namespace kolvar::Conversation {
void ConversationSystem::OnStart() {
  IsPlaying = false;
  Layer->SetActive(false);
}

void ConversationSystem::PlayConversation(const Asset<ConversationData>& data,
                                          Callback<bool> on_end) {
  if (IsPlaying) {
    Log::Warning("a conversation was asked for while another one plays");
    if (on_end) on_end(false);
    return;
  }
  // Set before the start event is raised, so a listener that asks for another conversation is
  // refused.
  IsPlaying = true;
  std::vector<std::string> names;
  for (const auto& avatar : data->Avatars) names.push_back(avatar->CharacterName);
  OnStartConversationEvent.Raise(names);
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->FreezeCharacter();

  Layer->SetActive(true);
  RightVision->Clear();
  LeftVision->Clear();
  current_box_ = nullptr;
  counter_ = 0;
  data_ = data;
  on_end_ = std::move(on_end);
  line_waits_for_box_ = false;
  for (const auto& avatar : data->Avatars) {
    ConversationAvatar* copy = avatar.Instantiate(AvatarHolder.Get());
    copy->Deactive();
    // The copies keep the order of data->Avatars, because a line's AvatarIndex is used to look
    // them up here.
    avatars_.emplace_back(copy);
  }

  if (data->IsStartWithCustomSound && data->StartSound && StartAudio) {
    StartAudio->PlayClip(data->StartSound);
    // The delay has a name so that FinalStep can cancel it if the conversation ends during the
    // start sound.
    Delay("_playConversationList", data->StartSound->Length(), [this] { PlayConversationList(); });
  } else {
    PlayConversationList();
  }
}

void ConversationSystem::PlayConversationList() {
  const int count = data_ ? static_cast<int>(data_->Dialogues.size()) : 0;
  Log::Info("{}:{}", counter_, count);
  // Also met by a conversation with no lines, which then ends with no box ever shown and still
  // reports true.
  if (!data_ || counter_ >= count) {
    EndTalk();
    return;
  }
  const ConversationData::Dialogue& line = data_->Dialogues[counter_];
  if (!line.WithoutAvatar) {
    // An index outside the copies gives a line without a portrait.
    speaker_ = HasIndex(avatars_, line.AvatarIndex) ? avatars_[line.AvatarIndex] : nullptr;
  }
  ConversationVision& box = line.Vision == VisionAlign::Left ? *LeftVision : *RightVision;
  // The first line, or the same speaker on the same side, needs no hiding. If speaker 0 and then
  // speaker 1 both talk on the right, the right box hides and comes back with the new face.
  if (!current_box_ || (line.AvatarIndex == last_avatar_index_ && current_box_.Get() == &box)) {
    PutLine(line, box);
  } else {
    line_waits_for_box_ = true;
    current_box_->Hide(false);
  }
}

void ConversationSystem::PutLine(const ConversationData::Dialogue& line, ConversationVision& box) {
  last_avatar_index_ = line.AvatarIndex;
  ConversationVision::Line put;
  // Without a LanguageHandler the DialogueID itself is shown as the text.
  put.Record = LanguageHandler::Instance
                   ? LanguageHandler::Instance->GetTranslatedText(line.DialogueID)
                   : LanguageHandler::TranslatedText{line.DialogueID};
  const bool persian = put.Record.RTLRequired;
  if (speaker_ && !line.WithoutAvatar && !line.isCustomColor) {
    put.TextColor = speaker_->TextColor;
  } else {
    put.TextColor = line.TextColor;
  }
  put.LineLength = persian ? PersianTextLineSize : EnglishTextLineSize;
  put.LineLengthAlone =
      persian ? PersianTextLineSizeWithoutAvatar : EnglishTextLineSizeWithoutAvatar;
  put.ShortLineLength = EnglishTextLineSize_iPad;
  put.ShortLineLengthAlone = EnglishTextLineSizeWithoutAvatar_iPad;
  if (line.IsAudible && line.AudioClip) put.Voice = line.AudioClip;
  put.Speaker = speaker_;
  put.Face = line.FaceModeAnim;
  current_box_ = &box;
  box.ShowLine(put);
}

void ConversationSystem::OnFrame() {
  // No box is current while the start sound plays, so taps do not shorten it.
  if (!current_box_) return;
  if (Input::Get().PointerPressed()) OnClickOnScreen();
  if (KOLVAR_DEBUG_KEYS && Input::Get().KeyPressed(Key::Z)) FinalStep();
}

void ConversationSystem::OnClickOnScreen() {
  if (current_box_) current_box_->OnTap();
}

void ConversationSystem::NextLine() {
  Log::Info("visionReadyForEnd:{}", counter_);
  // After the last of three lines the counter goes from 2 to 3, and PlayConversationList turns to
  // EndTalk.
  ++counter_;
  PlayConversationList();
}

void ConversationSystem::BoxHidden(ConversationVision& box, bool full_end) {
  if (current_box_.Get() == &box) current_box_ = nullptr;
  if (full_end) {
    FinalStep();
    return;
  }
  if (!line_waits_for_box_) return;
  line_waits_for_box_ = false;
  // counter_ already points at the waiting line, since NextLine moved it before the box was told
  // to hide.
  const ConversationData::Dialogue& line = data_->Dialogues[counter_];
  PutLine(line, line.Vision == VisionAlign::Left ? *LeftVision : *RightVision);
}

void ConversationSystem::EndTalk() {
  Log::Info("EndTalk");
  // A visible box first plays its hiding animation, and the end is reported from BoxHidden; with
  // no box there is nothing to wait for.
  if (!current_box_) {
    FinalStep();
    return;
  }
  current_box_->Hide(true);
}

void ConversationSystem::FinalStep() {
  // Lets a repeated call pass without effect, so on_end is heard once for each conversation.
  if (!IsPlaying) return;
  // A timer left running could fire into the next conversation and start its lines too early.
  CancelDelayed("_playConversationList");
  for (auto& avatar : avatars_) {
    if (avatar) avatar->Destroy();
  }
  avatars_.clear();
  RightVision->Clear();
  LeftVision->Clear();
  current_box_ = nullptr;
  speaker_ = nullptr;
  last_avatar_index_ = -1;
  line_waits_for_box_ = false;
  Layer->SetActive(false);

  // Moved out and the state cleared before the call, so that on_end finds IsPlaying false and a
  // conversation it asks for is not refused.
  Callback<bool> on_end = std::move(on_end_);
  on_end_ = nullptr;
  data_ = nullptr;
  IsPlaying = false;
  if (on_end) on_end(true);
  Log::Info("End");
  OnEndConversationEvent.Raise();
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->UnFreeze();
}

}  // namespace kolvar::Conversation

KOLVAR_COMPONENT(kolvar::Conversation::ConversationSystem)
