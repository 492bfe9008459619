#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/saved_value.h"
#include "engine/scene/event.h"

namespace kolvar {

/// The saved values. Reads come from memory; all of a frame's changes reach the file together or
/// not at all. Until a folder is opened the values last only as long as the world.
class Prefs {
 public:
  // A key that holds another type reads as the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Has this frame's changes forced onto the disk, where they outlast a power cut too. They are
  /// still stored at the frame's end, so a purchase is never split.
  static void Save();

  /// Raised once when storing starts to fail, most likely on a full disk. The changes are kept and
  /// tried again.
  static inline Event<> OnDiskFull;

  /// Takes the values of a data folder, and keeps them there from now on. Throws `SaveError`.
  static void Open(const std::filesystem::path& folder);
  /// Whatever its type: for tools.
  static std::optional<SavedValue> Find(std::string_view key);
};

}  // namespace kolvar
