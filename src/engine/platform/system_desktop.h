#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/platform/desktop.h"

namespace kolvar {

/// The player's real browser, notifier and screen saver. Nothing passes through a shell.
class SystemDesktop final : public Desktop {
 public:
  void Open(const std::string& address) override;
  void Notify(const std::string& title, const std::string& text) override;
  void KeepAwake(bool awake) override;

 private:
  std::vector<pid_t> notifiers_;  ///< Child processes not yet collected.
};

}  // namespace kolvar
