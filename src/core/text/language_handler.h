#pragma once

#include <string>

#include "core/storage/saved.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The language of this device.
class LanguageHandler : public Component {
 public:
  enum class Language { Persian, English, French, German, Spanish };

  struct TranslatedText {
    std::string Text;
    bool IsAlignRight = false;
    bool RTLRequired = false;
  };

  static inline Ref<LanguageHandler> Instance;

  Language CurrentLanguage = Language::Persian;  ///< As authored, it is the first launch's.
  bool FirstTimeInitLanguage = false;            ///< `SavedLanguage` found nothing saved.

  Event<Language> OnChangeLanguage;

  Language SavedLanguage();
  void SetSavedLanguage(Language language) { saved_ = static_cast<int>(language); }
  void Save() { SetSavedLanguage(CurrentLanguage); }
  void ChangeLangauge(Language language);

  /// Texts are their own ids, so this only adds the direction of the current language.
  TranslatedText GetTranslatedText(std::string text_id) const;

  KOLVAR_FIELDS(CurrentLanguage)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { ChangeLangauge(SavedLanguage()); }

  Saved<int> saved_{"Languege", -1, SavedFor::Device};
};

}  // namespace kolvar
