/*
 * Shows short messages in a fixed set of boxes that are used again. `ShowMessage` takes an
 * inactive box, finds the message for the type and starts the box, which then runs its own fade
 * each frame until its time is up. When all boxes are busy, a new message is dropped with a
 * warning.
 */
#include "core/ui/alert_message.h"

#include "core/text/math_helper.h"
#include "core/ui/widget_tools.h"
#include "engine/audio/sound_source.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(AlertMessage_Box)
KOLVAR_COMPONENT(AlertMessage)

namespace {

constexpr float kFadeFromAge = 0.5f;
constexpr float kAlphaRate = 6;  // The share of the way to its target, for each second.

}  // namespace

void AlertMessage_Box::Active(float time, const std::string& message) {
  duration_ = time;
  elapsed_ = 0;
  Texts.at(0)->text = message;
  // Starts invisible before the node is activated, so that the box fades in.
  SetAlpha(0);
  GetNode()->SetSiblingIndex(0);
  GetNode()->SetActive(true);
}

void AlertMessage_Box::OnFrame() {
  elapsed_ += Time::Delta();
  if (elapsed_ >= duration_) return Deactive();

  // Fading starts at half the duration: a box shown for 4 seconds is half faded at 3.
  const float faded = InverseLerp(kFadeFromAge, 1, elapsed_ / duration_);
  const float y = GetNode()->AnchorPoint().y + MyRect->Offset().y;
  // Rises from 0 at `UpY` to 1 at `DownY`, so a box's place on the screen also sets its strength.
  const float prominence = InverseLerp(UpY, DownY, std::abs(y));
  SetAlpha(Lerp(alpha_, prominence * (1 - faded), kAlphaRate * Time::Delta()));
}

void AlertMessage_Box::SetAlpha(float alpha) {
  // Stores the new value and leaves the images and texts untouched if it is the same.
  if (std::exchange(alpha_, alpha) == alpha) return;
  for (const Ref<Image>& image : Images) image->color.a = alpha;
  for (const Ref<Text>& text : Texts) text->color.a = alpha;
}

void AlertMessage::ShowMessage(MessageType type, std::string_view replace_text) {
  AlertMessage_Box* box = GetFreeBox();
  if (!box) return Log::Warning("Alert message not have enough box to show.");
  const Message* message = GetMessageByType(type);
  // The box is still inactive here, so an unknown type does not use one up.
  if (!message) return Log::Error("Alert message not find this type: {}", EnumName(type));

  box->Active(message->CustomTime == Message::kUsualTime ? MessageTime : message->CustomTime,
              replace_text.empty() ? message->Text : FillIn(message->Text, replace_text));
  Sfx->Play();
}

AlertMessage_Box* AlertMessage::GetFreeBox() const { return FirstInactive(Boxes); }

const AlertMessage::Message* AlertMessage::GetMessageByType(MessageType type) const {
  return FindBy(Messages, &Message::Type, type);
}

void AlertMessage::OnFrame() {
  // A developer's key, in every build; but not while that key is typing a letter.
  const Input& input = Input::Get();
  if (input.KeyPressed(Key::K) && !input.WantsText()) ShowMessage(MessageType::NotDriveOutArea);
}

}  // namespace kolvar
