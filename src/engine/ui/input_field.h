#pragma once

#include <string>

#include "engine/ui/control.h"

namespace kolvar {

class Text;

/// One line of typed text, written and erased at its end. A tap begins the typing; Enter, Esc or
/// a tap elsewhere ends it. Ctrl with C, X and V uses the clipboard.
class InputField : public Control {
 public:
  int max_length = 24;    ///< Characters that a player may type; 0 for any number.
  Ref<Text> display;      ///< Shows the text, shaped for reading.
  Ref<Node> placeholder;  ///< Active while there is no text and no typing.
  Action change;          ///< Given the new text, whoever changed it.
  Action submit;          ///< On Enter.

  Event<const std::string&> Changed;

  /// In the order it was typed.
  const std::string& Value() const { return text_; }
  void SetValue(const std::string& text);

  bool IsTyping() const;
  void BeginTyping();
  void EndTyping();

  std::vector<const Action*> Actions() const override;

  KOLVAR_FIELDS(text_, max_length, Optional(display), Optional(placeholder), change, submit)
  KOLVAR_OPERATIONS(BeginTyping, EndTyping)

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override { EndTyping(); }
  void OnClick() override { BeginTyping(); }

 private:
  friend class PointerRouter;

  void OnLateFrame() override;

  /// Leaves out controls, and characters that the fonts lack.
  void Type(std::string_view typed);
  void PressKey(Key pressed);
  void Show();

  std::string text_;
};

}  // namespace kolvar
