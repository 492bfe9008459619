#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/saved_value.h"

namespace kolvar {

using SavedValues = std::map<std::string, SavedValue, std::less<>>;
/// By key: the new value, or nothing for a deleted key.
using SavedChanges = std::map<std::string, std::optional<SavedValue>, std::less<>>;

/// The save cannot be used; the message is one line meant for the player.
class SaveError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A data folder's `save.db`, held by one game at a time, and the copy that stands in for it when
/// it is damaged.
class SaveFile {
 public:
  /// Throws SaveError when another game holds the folder or the file cannot be reached.
  explicit SaveFile(const std::filesystem::path& folder);
  ~SaveFile();

  /// Hands over what the file held when it was opened.
  SavedValues TakeValues() { return std::move(values_); }

  /// Stores all the changes or none, and returns the reason when none. What is stored outlives the
  /// process in any case; with `to_disk` it outlives a power cut too, at the cost of a wait.
  [[nodiscard]] std::optional<std::string> Commit(const SavedChanges& changes, bool to_disk);

 private:
  class Database;
  class FolderLock;

  bool Load();
  void SetAside() const;
  bool RestoreCopy();
  void RefreshCopy();

  std::filesystem::path path_;
  std::filesystem::path copy_path_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<Database> database_;
  SavedValues values_;
  bool changed_since_copy_ = false;
};

}  // namespace kolvar
