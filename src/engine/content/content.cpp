/*
 * Serves content files and parsed documents by name. Read looks first among the documents stored
 * for the current world; on a miss it parses the file and hands it to Provide, which shapes the
 * texts and stores the result. A provided document therefore hides a file of the same name. The
 * root and the text shaper have to be set before the first Read, since a stored document is not
 * loaded or shaped again.
 */
#include "engine/content/content.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/format.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".json";

Content::TextShaper text_shaper = nullptr;
WorldLocal<std::map<std::string, Json, std::less<>>> documents;

fs::path& RootFolder() {
  static fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  return root;
}

void ShapeTexts(Json& value) {
  // The whole map gives way to the shaped string. The text is copied out first, because the
  // assignment destroys what `persian` points to.
  if (const Json* persian = value.Find("!fa")) {
    const std::string text = persian->ToText();
    value = Content::ShapeText(text);
  } else if (value.IsList()) {
    for (Json& item : value.AsList()) ShapeTexts(item);
  } else if (value.IsMap()) {
    for (auto& member : value.AsMap()) ShapeTexts(member.second);
  }
}

}  // namespace

const fs::path& Content::Root() { return RootFolder(); }
void Content::SetRoot(fs::path root) { RootFolder() = std::move(root); }
void Content::SetTextShaper(TextShaper shaper) { text_shaper = shaper; }

std::string Content::ShapeText(const std::string& reading_order) {
  return text_shaper ? text_shaper(reading_order) : reading_order;
}

bool Content::HasFile(std::string_view path) {
  std::error_code unreadable;
  return fs::is_regular_file(Root() / path, unreadable);
}

std::string Content::ReadFile(std::string_view path) {
  std::ifstream file(Root() / path, std::ios::binary);
  if (!file) throw DataError(Format("cannot read {}", (Root() / path).string()));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool Content::Has(std::string_view name) {
  return documents->contains(name) || HasFile(std::string(name).append(kExtension));
}

const Json& Content::Read(std::string_view name) {
  if (!documents->contains(name)) {
    if (!Has(name)) throw DataError(Format("there is no {}.yaml", name));
    std::string problem;
    auto document = Json::Parse(ReadFile(std::string(name).append(kExtension)), &problem);
    if (!document) throw DataError(Format("{}{}: {}", name, kExtension, problem));
    Provide(std::string(name), std::move(*document));
  }
  // Map entries stay in place as others are added, so this reference survives further reads.
  // Providing the same name again changes the document behind it.
  return documents->find(name)->second;
}

std::vector<std::string> Content::List(std::string_view folder) {
  std::set<std::string> names;
  std::error_code absent;
  // With an error code, a folder that is absent gives an empty walk instead of an exception, so a
  // folder may consist of provided documents alone.
  for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, absent)) {
    if (entry.path().extension() != kExtension) continue;
    names.insert(entry.path().lexically_relative(Root()).replace_extension().generic_string());
  }
  for (const auto& entry : *documents) {
    // The slash keeps "ui" from matching "uikit/panel".
    if (entry.first.starts_with(Format("{}/", folder))) names.insert(entry.first);
  }
  return {names.begin(), names.end()};
}

void Content::Provide(std::string name, Json document) {
  ShapeTexts(document);
  documents->insert_or_assign(std::move(name), std::move(document));
}

}  // namespace kolvar
