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

bool PersianInputField::IsEnglishLetter(char32_t character) {
  return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

void PersianInputField::OnFrame() {
  if (vantoText() == lastString) return;
  lastString = vantoText();
  if (lastString.empty()) return SetText("");

  const bool is_english = IsEnglishLetter(lastString.front());
  persianText->align = is_english ? Align::TopLeft : Align::TopRight;
  SetText(is_english ? lastString : PersianChar::VantoPersianText(lastString));
}

}  // namespace kolvar
