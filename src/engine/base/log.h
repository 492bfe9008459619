#pragma once

#include <functional>
#include <string_view>

#include "engine/base/format.h"

namespace kolvar {

enum class LogLevel { Info, Warning, Error };

/// An error is a fault of the program or its content, and fails any test in which it is logged.
/// Trouble that the game is built to live with (a dead server, a damaged save) is a warning.
class Log {
 public:
  template <class... Args>
  static void Info(std::string_view pattern, const Args&... arguments) {
    Write(LogLevel::Info, Format(pattern, arguments...));
  }
  template <class... Args>
  static void Warning(std::string_view pattern, const Args&... arguments) {
    Write(LogLevel::Warning, Format(pattern, arguments...));
  }
  template <class... Args>
  static void Error(std::string_view pattern, const Args&... arguments) {
    Write(LogLevel::Error, Format(pattern, arguments...));
  }

  static void Write(LogLevel level, std::string_view message);

  /// Lines below this level are not printed; listeners still get them.
  static void SetPrintedLevel(LogLevel level);
};

/// Hears every line that is logged while it exists.
class LogListener {
 public:
  explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  std::function<void(LogLevel, std::string_view)> hear_;
};

}  // namespace kolvar
