/*
 * Gives access to the string table read from content and looks up a word by its tag. A caller must
 * be ready for a tag that yields no translation.
 */
#include "core/text/language_tools.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/content/register.h"

namespace kolvar::LanguageTools {

KOLVAR_COMPONENT(LanguageSystem)

WorldLocal<StringTable> StringTable::Instance([] {
  return ReadTable<StringTable>("LanguageSystem/StringTable");
});

std::optional<std::string> Language::GetTranslation(std::string_view tag) const {
  if (const Word* word = FindBy(Words, &Word::WordTag, tag)) return word->Translation;
  Log::Error("In languege not find word - {}", tag);
  return std::nullopt;
}

}  // namespace kolvar::LanguageTools
