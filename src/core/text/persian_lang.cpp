/*
 * Passes a single line to the shaper, and stacks the pieces of a text in reverse.
 */
#include "core/text/persian_lang.h"

#include "core/text/persian_char.h"
#include "engine/base/text.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(PersianLang)

std::string PersianLang::GetText(std::string_view text) {
  return PersianChar::VantoPersianText(text);
}

std::string PersianLang::GetLines(std::string_view text) {
  std::string lines;
  // Each piece goes in at the front, unshaped: "a$b" gives b above a.
  for (const std::string& piece : Split(text, '$')) lines.insert(0, piece + "\n");
  return lines;
}

}  // namespace kolvar
