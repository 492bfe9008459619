/*
 * Holds the running program's settings, flags, folder and device id in one ApplicationState, and
 * passes addresses and wakefulness on to Phone. The data folder comes before the device id:
 * OpenDataFolder sets it, or DataFolder makes a temporary one when first asked, and DeviceId then
 * reads or creates its file there. SetFocused and SetPaused compare with the stored flag, so their
 * events are raised only on a change.
 */
#include "engine/platform/application.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>

#include "engine/base/log.h"
#include "engine/platform/phone.h"
#include "engine/platform/prefs.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSafePrefixes[] = {"http://", "https://", "bazaar://", "myket://",
                                              "market://"};
constexpr size_t kDeviceIdLength = 32;

struct ApplicationState {
  fs::path data_folder;
  // Filled only when DataFolder had to make a folder; it is kept here beside the path that came
  // from it.
  std::optional<TempFolder> temp_folder;
  std::string device_id;
  bool vertical_sync = true;
  float shadow_distance = 150;
  bool quitting = false;
  bool focused = true;
  bool paused = false;
};

ApplicationState& State() { return Service<ApplicationState>(); }

std::string ReadOrMakeDeviceId(const fs::path& path) {
  std::string id;
  // A missing file leaves the id empty, which fails the length test just as a cut-off one does, so
  // both lead to a new id. Reading stops at white space and leaves out the closing newline.
  std::ifstream(path) >> id;
  if (id.size() == kDeviceIdLength) return id;

  // Not the game's seeded source: nobody may be able to repeat this.
  std::random_device entropy;
  // Each draw adds eight hex digits, so four draws make exactly 32. The length must stay a
  // multiple of eight, or new ids would overshoot it and be replaced at the next start.
  for (id.clear(); id.size() < kDeviceIdLength;) id += Format("{:08x}", entropy());

  std::ofstream file(path);
  std::error_code failure;
  // The file has to exist before its permissions can be narrowed, and the id is written only after
  // that. If either step fails, the id still serves from memory.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, failure);
  if (failure || !(file << id << std::endl)) Log::Warning("Cannot write {}", path.string());
  return id;
}

}  // namespace

std::string Application::Version() { return KOLVAR_VERSION; }

const fs::path& Application::DataFolder() {
  ApplicationState& state = State();
  if (state.data_folder.empty()) state.data_folder = state.temp_folder.emplace().Path();
  return state.data_folder;
}

const std::string& Application::DeviceId() {
  std::string& id = State().device_id;
  if (id.empty()) id = ReadOrMakeDeviceId(DataFolder() / "device-id");
  return id;
}

bool Application::IsSafeUrl(std::string_view url) {
  const auto leads = [url](std::string_view prefix) {
    return url.size() > prefix.size() && strncasecmp(url.data(), prefix.data(), prefix.size()) == 0;
  };
  // The byte is unsigned so that UTF-8 bytes from 0x80 up do not turn negative and count as
  // control characters.
  const auto is_blank_or_control = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
  return std::ranges::any_of(kSafePrefixes, leads) &&
         std::ranges::none_of(url, is_blank_or_control);
}

bool Application::OpenUrl(std::string_view url) {
  if (!IsSafeUrl(url)) {
    if (!url.empty()) Log::Warning("An address that is neither web nor store was not opened");
    return false;
  }
  Phone::Get().Open(std::string(url));
  return true;
}

void Application::KeepAwake(bool awake) { Phone::Get().KeepAwake(awake); }

void Application::SetVerticalSync(bool on) { State().vertical_sync = on; }

bool Application::VerticalSync() { return State().vertical_sync; }

void Application::SetShadowDistance(float distance) { State().shadow_distance = distance; }

float Application::ShadowDistance() { return State().shadow_distance; }

void Application::Quit() { State().quitting = true; }

bool Application::IsQuitting() { return State().quitting; }

fs::path Application::DefaultDataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return fs::path(value ? value : "");
  };
  const fs::path data_home = variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is treated like an unset one. With HOME unset too, the result is the
  // relative ".local/share/kolvar", which OpenDataFolder resolves against the working directory.
  return (data_home.is_absolute() ? data_home : variable("HOME") / ".local/share") / "kolvar";
}

void Application::OpenDataFolder(const fs::path& folder) {
  // This goes first because it may throw, and the old folder and id then stay in place. Clearing
  // the id afterwards makes DeviceId read the new folder's file.
  Prefs::Open(folder);
  State().data_folder = fs::absolute(folder);
  State().device_id.clear();
}

void Application::SetFocused(bool focused) {
  // The new value is stored before the event is raised, so a handler that sets the same value
  // again raises nothing.
  if (std::exchange(State().focused, focused) != focused) OnFocus.Raise(focused);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(State().paused, paused) != paused) OnPause.Raise(paused);
}

}  // namespace kolvar
