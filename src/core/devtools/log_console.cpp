/*
 * Collects log messages into a queue of coloured lines and redraws the whole queue as one text.
 * The listener made in OnCreate calls Hear, which shapes a message, queues it and drops the oldest
 * lines; Show then joins what is left.
 */
#include "core/devtools/log_console.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(LogConsole)

LogConsole::LogConsole() = default;
// LogListener is only declared in the header, and unique_ptr needs its full type to delete it.
LogConsole::~LogConsole() = default;

void LogConsole::OnCreate() {
  Instance = this;
  listener_ = std::make_unique<LogListener>(
      [this](LogLevel level, std::string_view message) { Hear(static_cast<int>(level), message); });
  Show();
}

void LogConsole::OnDestroy() { listener_.reset(); }

void LogConsole::SetShown(bool shown) {
  Panel->SetActive(shown);
  Show();
}

void LogConsole::Clear() {
  lines_.clear();
  Show();
}

void LogConsole::Hear(int level, std::string_view message) {
  // The level is the index here, so it must be 0, 1 or 2.
  static constexpr const char* kColours[] = {"#fff4dc", "#ffc21a", "#e5533d"};
  // Cutting decoded characters, not bytes, cannot split a UTF-8 sequence.
  std::u32string characters = DecodeUtf8(message.substr(0, message.find('\n')));
  if (characters.size() > kLineLength) characters.resize(kLineLength);
  // What a player wrote may hold tags of its own; the console's colour is the only one.
  std::string line = EncodeUtf8(characters);
  std::erase(line, '<');
  lines_.push_back("<color=" + std::string(kColours[level]) + ">" + line + "</color>");
  while (static_cast<int>(lines_.size()) > std::max(MaxLines, 1)) lines_.pop_front();
  if (IsLive()) Show();
}

void LogConsole::Show() {
  std::string text;
  for (const std::string& line : lines_) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  Lines->text = text.empty() ? " " : text;
}

}  // namespace kolvar
