/*
 * Edits one line of text at its end and keeps its display, caret and placeholder in step. The
 * interface's router holds which field is typing, so a field asks it and keeps no flag of its own.
 * Typed, pasted and erased text all goes through SetValue, which shows it before it tells
 * listeners.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/ui/interface.h"
#include "engine/ui/query.h"
#include "engine/ui/text.h"

namespace kolvar {
namespace {

constexpr int kBlinkFrames = 32;
constexpr char32_t kNotUtf8 = 0xFFFD;

}  // namespace

KOLVAR_COMPONENT(InputField, Control)

void InputField::SetValue(const std::string& text) {
  // Setting the same text again tells nobody, so a listener may write the value back without a
  // loop.
  if (text == text_) return;
  text_ = text;
  Show();
  change.Invoke(text_);
  Changed.Raise(text_);
}

bool InputField::IsTyping() const { return Interface::Get().Router().Typing() == this; }

void InputField::BeginTyping() {
  if (IsLive()) Interface::Get().Router().SetTyping(this);
}

void InputField::EndTyping() {
  // Without this check, disabling one field would end the typing in another.
  if (IsTyping()) Interface::Get().Router().SetTyping(nullptr);
}

std::vector<const Action*> InputField::Actions() const {
  std::vector<const Action*> actions = Control::Actions();
  actions.insert(actions.end(), {&change, &submit});
  return actions;
}

void InputField::OnLateFrame() {
  if (IsTyping() && !(interactable && IsShown(*GetNode()))) EndTyping();
  if (placeholder) placeholder->SetActive(text_.empty() && !IsTyping());
  // The caret shows for 32 frames and hides for the next 32.
  if (display) display->ShowCaret(IsTyping() && Time::Frame() / kBlinkFrames % 2 == 0);
}

void InputField::Type(std::string_view typed) {
  // Decoded, so that the limit counts characters and not bytes. Text set by code may exceed it;
  // typing then adds nothing.
  std::u32string characters = DecodeUtf8(text_);
  for (const char32_t character : DecodeUtf8(typed)) {
    if (max_length > 0 && std::ssize(characters) >= max_length) break;
    if (character < U' ' || character == kNotUtf8 || !Font::Get().Has(character)) continue;
    characters.push_back(character);
  }
  SetValue(EncodeUtf8(characters));
}

void InputField::PressKey(Key pressed) {
  Input& input = Input::Get();
  if (pressed == Key::Backspace) {
    const std::u32string characters = DecodeUtf8(text_);
    if (!characters.empty()) SetValue(EncodeUtf8(characters.substr(0, characters.size() - 1)));
  } else if (pressed == Key::Escape) {
    EndTyping();
  } else if (pressed == Key::Enter || pressed == Key::KeypadEnter) {
    // Typing ends before the action runs, so the action can begin it again.
    EndTyping();
    submit.Invoke(text_);
  }

  // Control may have been let go again within this frame.
  const auto used = [&](Key modifier) {
    return input.KeyHeld(modifier) || input.KeyReleased(modifier);
  };
  if (!used(Key::LeftControl) && !used(Key::RightControl)) return;
  // The clipboard takes the text before X empties the field.
  if (pressed == Key::C || pressed == Key::X) input.SetClipboard(text_);
  if (pressed == Key::X) SetValue("");
  if (pressed == Key::V) Type(input.Clipboard());
}

void InputField::Show() {
  if (!display) return;
  display->tags = false;
  const bool persian = std::ranges::any_of(DecodeUtf8(text_), IsRightToLeft);
  // Only the display gets shaped text; `text_` keeps the typed order that erasing relies on.
  display->text = persian ? Content::ShapeText(text_) : text_;
}

}  // namespace kolvar
