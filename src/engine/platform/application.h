#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace kolvar {

/// The running program and the device it runs on.
class Application {
 public:
  /// Such as "0.1.0".
  static std::string Version();

  /// Where the game keeps its files. A world that was given none gets a temporary one.
  static const std::filesystem::path& DataFolder();
  /// Random, made once for each data folder. It is a login secret: never log or show it.
  static const std::string& DeviceId();

  /// Whether it is a well-formed web or app-store address.
  static bool IsSafeUrl(std::string_view url);
  /// Hands a safe address to the system and says whether it did. Any other opens nothing.
  static bool OpenUrl(std::string_view url);
  static void KeepAwake(bool awake);
  /// Whether pictures wait for the display; on at first. Frames keep their rate either way.
  static void SetVerticalSync(bool on);
  static bool VerticalSync();
  /// The farthest that cast shadows are drawn, in units. Nothing casts one yet: the game's
  /// shadows are blobs, which show at any distance.
  static void SetShadowDistance(float distance);
  static float ShadowDistance();

  /// Ends the program after this frame.
  static void Quit();
  static bool IsQuitting();

  /// True when the game has regained the input focus, false when it has lost it.
  static inline Event<bool> OnFocus;
  /// True when the game is put away and frames stop, false when they go on.
  static inline Event<bool> OnPause;

  // For whoever runs the frames.

  /// `$XDG_DATA_HOME/kolvar`, or what stands for it.
  static std::filesystem::path DefaultDataFolder();
  /// Opens the saved values in it too. Throws `SaveError`.
  static void OpenDataFolder(const std::filesystem::path& folder);
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);
};

}  // namespace kolvar
