#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace kolvar {

class Input;

/// There is no display or no driver to draw with; the message is one line that says what to do.
class WindowError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The game's window, with a current OpenGL ES 3.0 context for as long as it lives.
class Window {
 public:
  /// Throws WindowError.
  Window(const std::string& title, bool fullscreen);

  /// Puts the system's clipboard behind `input`.
  static void ConnectClipboard(Input& input);

  /// Queues what the player did since the last call. F11 is the window's own: full screen or not.
  void PumpEvents(Input& input);
  /// Shows what has been drawn.
  void Present();
  void SetVerticalSync(bool on);

  /// In real pixels, which on a dense display are more than the desktop's units.
  glm::ivec2 PixelSize() const;
  bool IsMinimized() const;
  bool WasClosed() const { return closed_; }

 private:
  struct Video {
    Video();
    ~Video();
  };

  void HandleEvent(const SDL_Event& event, Input& input);
  void HandleKey(const SDL_Event& event, Input& input);
  glm::vec2 FromFractions(float x, float y) const;
  glm::vec2 FromDesktopUnits(int x, int y) const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::optional<bool> vertical_sync_;  ///< As last asked for; a driver may not grant it.
  bool closed_ = false;
};

}  // namespace kolvar
