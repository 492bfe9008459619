/*
 * Chooses the language at start and announces it. `OnStart` passes the result of `SavedLanguage`
 * to `ChangeLangauge`, so a first launch also saves the authored language.
 */
#include "core/text/language_handler.h"

#include "engine/base/lists.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(LanguageHandler)

LanguageHandler::Language LanguageHandler::SavedLanguage() {
  // The default of -1 matches no language, so it counts as a first launch.
  FirstTimeInitLanguage = !HasIndex(EnumValues<Language>(), saved_);
  return FirstTimeInitLanguage ? CurrentLanguage : static_cast<Language>(saved_.Get());
}

void LanguageHandler::ChangeLangauge(Language language) {
  CurrentLanguage = language;
  Save();
  OnChangeLanguage.Raise(language);
}

LanguageHandler::TranslatedText LanguageHandler::GetTranslatedText(std::string text_id) const {
  const bool is_persian = CurrentLanguage == Language::Persian;
  return {.Text = std::move(text_id), .IsAlignRight = is_persian, .RTLRequired = is_persian};
}

}  // namespace kolvar
