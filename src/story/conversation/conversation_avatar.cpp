/*
 * Puts a speaker's portrait into a box and plays the animator state for the wanted face. Active
 * places and shows the node, then hands the face name to SetMode, which does nothing for a
 * portrait without an animator.
 */
#include "story/conversation/conversation_avatar.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/ui/rect.h"

namespace kolvar::Conversation {
namespace {

// Makes face names comparable, so that " Smile " finds "smile". Only A to Z are lowered; other
// bytes pass unchanged.
std::string Normalised(std::string_view name) {
  std::string lowered(Trim(name));
  for (char& letter : lowered) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lowered;
}

}  // namespace

void ConversationAvatar::Active(Rect& parent, const std::string& mode) {
  GetNode()->SetParent(parent.GetNode(), Node::Keep::LocalPose);
  // The local pose is kept on the change of parent, so scale and offset are reset here to fit the
  // new one.
  GetNode()->SetLocalScale(1);
  MyRect->SetOffset(Vec2(0));
  GetNode()->SetActive(true);
  SetMode(mode);
}

void ConversationAvatar::SetMode(const std::string& name) {
  if (!AvatarRigoGraphic) return;
  // NormalFace stands unless a name matches. The search runs to the end, so of two matching faces
  // the later is played.
  const FaceClass* face = &NormalFace;
  const std::string wanted = Normalised(name);
  for (const auto& candidate : Faces) {
    if (Normalised(candidate.AnimName) == wanted) face = &candidate;
  }
  if (face->IsLoop) {
    AvatarRigoGraphic->PlayLooping(face->AnimName);
  } else {
    AvatarRigoGraphic->PlayOnce(face->AnimName);
  }
}

void ConversationAvatar::SetMode(FaceMode mode) {
  if (!AvatarRigoGraphic) return;
  std::string name;
  for (const auto& face : Faces) {
    if (face.Mode == mode) name = face.AnimName;
  }
  AvatarRigoGraphic->PlayLooping(name);
}

void ConversationAvatar::Deactive() { GetNode()->SetActive(false); }

void ConversationAvatar::Destroy() { GetNode()->Destroy(); }

}  // namespace kolvar::Conversation

KOLVAR_COMPONENT(kolvar::Conversation::ConversationAvatar)
