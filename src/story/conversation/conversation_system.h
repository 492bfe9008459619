#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "story/conversation/conversation_data.h"

namespace kolvar {
class SoundSource;
}

namespace kolvar::Conversation {

class ConversationAvatar;
class ConversationVision;

/// Plays one conversation at a time over the street and its places: each line in the box of its
/// side beside its speaker's face, typed out; a tap finishes the typing and the next moves on.
/// The layer covers the screen, so nothing under it takes a tap meanwhile.
class ConversationSystem : public Component {
 public:
  static inline Ref<ConversationSystem> Instance;

  Ref<Node> Layer;  ///< Shown only while a conversation plays.
  Ref<ConversationVision> RightVision;
  Ref<ConversationVision> LeftVision;
  Ref<Node> AvatarHolder;  ///< Where the speakers' copies wait, hidden.
  Ref<SoundSource> StartAudio;
  // Characters to a line before it breaks.
  int PersianTextLineSize = 48;
  int PersianTextLineSizeWithoutAvatar = 64;
  int EnglishTextLineSize = 52;
  int EnglishTextLineSizeWithoutAvatar = 70;
  int EnglishTextLineSize_iPad = 40;
  int EnglishTextLineSizeWithoutAvatar_iPad = 54;

  /// Set from the start of a conversation until just before its end is reported.
  bool IsPlaying = false;

  Event<const std::vector<std::string>&> OnStartConversationEvent;  ///< The speakers' names.
  Event<> OnEndConversationEvent;

  /// `on_end` hears true when the conversation is over, or false at once, with nothing shown,
  /// while another one plays.
  void PlayConversation(const Asset<ConversationData>& data, Callback<bool> on_end);
  void OnClickOnScreen();
  /// Ends the conversation at once, wherever it is.
  void EndTalk();

  // From the boxes.
  void NextLine();
  void BoxHidden(ConversationVision& box, bool full_end);

  /// The line being shown, from 0.
  int Counter() const { return counter_; }
  ConversationVision* CurrentBox() const { return current_box_.Get(); }
  ConversationAvatar* CurrentSpeaker() const { return speaker_.Get(); }

  KOLVAR_FIELDS(Layer, RightVision, LeftVision, AvatarHolder, Optional(StartAudio),
                PersianTextLineSize, PersianTextLineSizeWithoutAvatar, EnglishTextLineSize,
                EnglishTextLineSizeWithoutAvatar, EnglishTextLineSize_iPad,
                EnglishTextLineSizeWithoutAvatar_iPad)
  KOLVAR_OPERATIONS(OnClickOnScreen, EndTalk)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

  void PlayConversationList();
  void PutLine(const ConversationData::Dialogue& line, ConversationVision& box);
  void FinalStep();

  Asset<ConversationData> data_;
  Callback<bool> on_end_;
  int counter_ = 0;
  std::vector<Ref<ConversationAvatar>> avatars_;
  Ref<ConversationVision> current_box_;
  int last_avatar_index_ = -1;
  Ref<ConversationAvatar> speaker_;
  /// The line waiting for the current box to finish hiding.
  bool line_waits_for_box_ = false;
};

}  // namespace kolvar::Conversation
