#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {

class InputField;
class Text;

/// Shows what is typed into a field: from the left when it begins with a Latin letter, otherwise
/// shaped and from the right, on the row of the box where the display's own alignment puts it.
class PersianInputField : public Component {
 public:
  Ref<InputField> myTextBox;
  Ref<Text> persianText;

  /// What is displayed.
  const std::string& text() const;
  void SetText(std::string text);
  /// What was typed. Setting it leaves the display alone.
  const std::string& vantoText() const;
  void SetVantoText(const std::string& text);

  static bool IsEnglishLetter(char32_t character);

  KOLVAR_FIELDS(myTextBox, persianText)

 private:
  void OnFrame() override;

  std::string lastString;
};

}  // namespace kolvar
