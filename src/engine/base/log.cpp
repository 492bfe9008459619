/*
 * Prints each line to standard error through one spdlog logger, then hands it to the listeners,
 * which enter and leave a shared list as they are created and destroyed.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace kolvar {
namespace {

std::vector<LogListener*> listeners;

spdlog::logger& Printer() {
  // Created once, on first use: spdlog refuses a second logger of the same name.
  static const auto printer = [] {
    auto logger = spdlog::stderr_color_mt("kolvar");
    logger->set_pattern("[%^%l%$] %v");
    return logger;
  }();
  return *printer;
}

spdlog::level::level_enum Translate(LogLevel level) {
  // Indexed by LogLevel, so the order must match that enumeration.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  Printer().log(Translate(level), message);
  // Goes by index because a listener may create another one while it hears a line, and the growing
  // vector would invalidate iterators.
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->hear_(level, message);
}

void Log::SetPrintedLevel(LogLevel level) { Printer().set_level(Translate(level)); }

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear)
    : hear_(std::move(hear)) {
  listeners.push_back(this);
}

LogListener::~LogListener() { std::erase(listeners, this); }

}  // namespace kolvar
