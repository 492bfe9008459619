#include "core/text/persian_input_field.h"

#include "core/text/persian_char.h"
#include "engine/content/register.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(PersianInputField)

const std::string& PersianInputField::text() const { return persianText->text; }

void PersianInputField::SetText(std::string text) { persianText->text = std::move(text); }

const std::string& PersianInputField::vantoText() const { return myTextBox->Value(); }

void PersianInputField::SetVantoText(const std::string& text) {
  myTextBox->SetValue(text);
  lastString = vantoText();
}

namespace {

/// The same row of the box, at its left or right end: a field taller than its line keeps the
/// line where the field's own text puts it.
Align AtSide(Align align, bool left) {
  constexpr int kColumns = 3;
  const int row = static_cast<int>(align) / kColumns;
  return static_cast<Align>(row * kColumns + (left ? 0 : kColumns - 1));
}

}  // namespace

bool PersianInputField::IsEnglishLetter(char32_t character) {
  return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

void PersianInputField::OnFrame() {
  if (vantoText() == lastString) return;
  lastString = vantoText();
  if (lastString.empty()) return SetText("");

  const bool is_english = IsEnglishLetter(lastString.front());
  persianText->align = AtSide(persianText->align, is_english);
  SetText(is_english ? lastString : PersianChar::VantoPersianText(lastString));
}

}  // namespace kolvar
