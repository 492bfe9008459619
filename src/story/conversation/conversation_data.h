#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/content/template.h"

namespace kolvar {
class SoundClip;
}

namespace kolvar::Conversation {

class ConversationAvatar;

enum class VisionAlign { Right, Left };
enum class FaceMode { Normal, Angry, Sad, Fear, Smile };

/// One conversation of the story: content/story/conversations/NAME.yaml, named in content by
/// NAME. Its lines are written in reading order; shaping happens as they are shown.
class ConversationData {
 public:
  struct Dialogue {
    int AvatarIndex = 0;         ///< The speaker, in `Avatars`.
    bool WithoutAvatar = false;  ///< A line of nobody's: the box keeps whoever spoke last.
    std::string DialogueID;      ///< The text.
    bool IsAudible = true;
    Asset<SoundClip> AudioClip;  ///< The recorded voice, which also sets the typing pace.
    FaceMode Mode = FaceMode::Normal;
    std::string FaceModeAnim;  ///< The speaker's face while saying it: normal, smile, angry...
    VisionAlign Vision = VisionAlign::Right;
    bool isCustomColor = false;
    Color TextColor = kWhite;

    KOLVAR_FIELDS(AvatarIndex, WithoutAvatar, DialogueID, IsAudible, Optional(AudioClip), Mode,
                  FaceModeAnim, Vision, isCustomColor, TextColor)
  };

  std::vector<Template<ConversationAvatar>> Avatars;
  bool IsStartWithCustomSound = false;
  Asset<SoundClip> StartSound;
  std::vector<Dialogue> Dialogues;

  KOLVAR_FIELDS(Avatars, IsStartWithCustomSound, Optional(StartSound), Dialogues)

  static bool Exists(const std::string& name);
  static std::shared_ptr<ConversationData> Load(const std::string& name);

  // Tools for a two-speaker conversation: even lines are 0, 2, 4...
  void Editor_SetZodan1to2();
  void Editor_SetZodan1to1();
  void Editor_SetZodanLeftto1();
  void Editor_SetZodanRightto1();
  void Editor_SetZodanLeftto2();
  void Editor_SetZodanRightto2();
  void Editor_SetInvertAlign();
};

/// Breaks a line at the last blank each time `line_length` characters have been counted since
/// the previous break. The count starts again where the limit was reached, so a line may carry a
/// few characters more. A stretch with no blank at all is cut at the limit.
std::vector<std::string> WrapLine(const std::string& text, int line_length);

}  // namespace kolvar::Conversation
