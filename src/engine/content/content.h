#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace kolvar {

/// The baked content folder. Paths are relative to it and use "/".
class Content {
 public:
  /// "content" beside the running program, unless it has been set.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);

  static bool HasFile(std::string_view path);
  /// Throws `DataError` when the file cannot be read.
  static std::string ReadFile(std::string_view path);

  // Documents are what was authored as YAML. They are named without an extension.

  static bool Has(std::string_view name);
  /// Parsed once for each world, with its `!fa` texts shaped. Throws `DataError`.
  static const Json& Read(std::string_view name);
  /// The documents in a folder and below it, sorted.
  static std::vector<std::string> List(std::string_view folder);
  /// Makes up a document for as long as this world lasts.
  static void Provide(std::string name, Json document);

  /// The engine draws text as it stands; the game supplies what turns `!fa` into that.
  using TextShaper = std::string (*)(std::string_view reading_order);
  static void SetTextShaper(TextShaper shaper);
  static std::string ShapeText(const std::string& reading_order);
};

}  // namespace kolvar
