#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "story/conversation/conversation_data.h"

namespace kolvar {
class Animator;
class Rect;
}  // namespace kolvar

namespace kolvar::Conversation {

/// A speaker's portrait. The player copies one for every conversation and puts it beside the
/// box of each line that the speaker says; its faces are states of `AvatarRigoGraphic`.
class ConversationAvatar : public Component {
 public:
  struct FaceClass {
    FaceMode Mode = FaceMode::Normal;
    Ref<Node> Object;
    std::string AnimName;  ///< The state of the portrait's animator.
    bool IsLoop = true;

    KOLVAR_FIELDS(Mode, Optional(Object), AnimName, IsLoop)
  };

  std::string CharacterName;
  Ref<Rect> MyRect;
  Ref<Animator> AvatarRigoGraphic;  ///< None for a still picture.
  Color TextColor = kWhite;
  FaceClass NormalFace;
  std::vector<FaceClass> Faces;

  /// Shows it in `parent`, filling it, with the face `mode`.
  void Active(Rect& parent, const std::string& mode);
  void SetMode(const std::string& name);
  void SetMode(FaceMode mode);
  void Deactive();
  void Destroy();

  KOLVAR_FIELDS(CharacterName, MyRect, Optional(AvatarRigoGraphic), TextColor, NormalFace, Faces)
};

}  // namespace kolvar::Conversation
