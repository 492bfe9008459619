#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace kolvar {

class LogListener;
class Text;

/// The in-game log console: the latest lines of the game's log over the screen, for looking at a
/// build without a terminal. It listens while it exists, shown or not.
class LogConsole : public Component {
 public:
  static inline Ref<LogConsole> Instance;

  Ref<Node> Panel;  ///< What shows; the console itself stays to listen.
  Ref<Text> Lines;
  int MaxLines = 14;

  bool IsShown() const { return Panel->IsActive(); }
  void SetShown(bool shown);
  void Toggle() { SetShown(!IsShown()); }
  void Clear();

  LogConsole();
  ~LogConsole() override;

  KOLVAR_FIELDS(Panel, Lines, MaxLines)
  KOLVAR_OPERATIONS(Toggle, Clear)

 private:
  /// Characters of a line that are shown.
  static constexpr size_t kLineLength = 110;

  void OnCreate() override;
  void OnDestroy() override;
  void Hear(int level, std::string_view message);
  void Show();

  std::unique_ptr<LogListener> listener_;
  std::deque<std::string> lines_;
};

}  // namespace kolvar
