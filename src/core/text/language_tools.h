/*
 * Holds the data model of the string table: a list of tags with their categories, and for each
 * language a database of the same kind of words with translations. A lookup goes through the
 * `Language` of one entry.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world_local.h"

// Words by tag in each language: content/LanguageSystem/StringTable.yaml.
namespace kolvar::LanguageTools {

enum class LanguageType { English, Persian };
enum class CategoryType { UI, Dialogues, Names };

struct WordEntity {
  std::string WordTag;
  CategoryType Category = CategoryType::UI;

  KOLVAR_FIELDS(WordTag, Category)
};

struct Language {
  struct Word : WordEntity {
    std::string Translation;

    // The inherited fields are named again, so that a word's tag and category are listed along
    // with its translation.
    KOLVAR_FIELDS(WordTag, Category, Translation)
  };

  std::vector<Word> Words;

  /// An unknown tag is an error, and gives nothing.
  std::optional<std::string> GetTranslation(std::string_view tag) const;

  KOLVAR_FIELDS(Words)
};

struct LanguageClass {
  std::string Name;
  std::string AbbreviationName;
  LanguageType Type = LanguageType::English;
  Language Database;

  KOLVAR_FIELDS(Name, AbbreviationName, Type, Database)
};

struct StringTable {
  static WorldLocal<StringTable> Instance;

  std::vector<LanguageClass> MyLanguage;
  std::vector<LanguageTools::WordEntity> WordEntity;

  // Extends the list of tags only; no language gains a word by it.
  void AddWordEntity(LanguageTools::WordEntity word) { WordEntity.push_back(std::move(word)); }

  KOLVAR_FIELDS(MyLanguage, WordEntity)
};

/// Loads the table when its scene starts.
class LanguageSystem : public Component {
 public:
  // Not owned: it points into the world's table, and is null until `OnStart`.
  StringTable* MyStringTable = nullptr;

 private:
  void OnStart() override { MyStringTable = &*StringTable::Instance; }
};

}  // namespace kolvar::LanguageTools
