/*
 * Passes addresses and screen saver control to SDL, and shows notifications through a child
 * process that it does not wait for.
 */
#include "engine/platform/system_desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace kolvar {

void SystemDesktop::Open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0)
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

void SystemDesktop::Notify(const std::string& title, const std::string& text) {
  // Collects ended children, which would otherwise stay as zombies. waitpid gives 0 for one still
  // running, and only those are kept.
  std::erase_if(notifiers_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  // The notifier refuses an empty title.
  const char* arguments[] = {"notify-send", "--app-name=Kolvar",
                             "--",          title.empty() ? "Kolvar" : title.c_str(),
                             text.c_str(),  nullptr};
  pid_t child = 0;
  // After "--" a title such as "-1 life" is not taken for an option.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                   environ) == 0) {
    notifiers_.push_back(child);
  } else {
    Log::Info("No notifier to show \"{}: {}\"", title, text);
  }
}

void SystemDesktop::KeepAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace kolvar
