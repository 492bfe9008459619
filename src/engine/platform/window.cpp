#include "engine/platform/window.h"

#include <SDL.h>

#include <limits>
#include <utility>

#include "engine/input/input.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace kolvar {
namespace {

constexpr glm::ivec2 kFirstSize{1280, 720};
constexpr glm::ivec2 kLeastSize{640, 360};

/// The display driver that SDL loads for the window keeps a little memory to the end, and unloads
/// before the leak check could name it; what it takes meanwhile is none of the game's.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  ~DriverAllocations() {}  // NOLINT: keeps it from counting as an unused variable
#endif
};

/// The window systems that the environment offers. Left to choose, SDL would fall back on a driver
/// that shows nothing, and the game would seem to hang.
std::string OfferedDrivers() {
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  std::string drivers;
  if (SDL_getenv("DISPLAY")) drivers += "x11,";
  if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
  return drivers;
}

/// Touch ids are wide and may be negative, which is the mouse's side of zero.
int FingerId(const SDL_TouchFingerEvent& touch) {
  return static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
}

}  // namespace

Window::Video::Video() {
  const std::string drivers = OfferedDrivers();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // A touch must not come again as a click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Without a driver GLX ends the process with a protocol error, where EGL just says no.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (drivers.empty() || SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw WindowError(
        "There is no display to open a window on: start Kolvar from a desktop, or set DISPLAY.");
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, bool fullscreen)
    : window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const DriverAllocations driver;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kFirstSize.x, kFirstSize.y, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) {
    throw WindowError(std::string("OpenGL ES 3.0 is not available (") + SDL_GetError() +
                      "): install your graphics card's driver, or libgl1-mesa-dri.");
  }
  SDL_SetWindowMinimumSize(window_.get(), kLeastSize.x, kLeastSize.y);
}

void Window::ConnectClipboard(Input& input) {
  input.ConnectClipboard(
      [] {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        return std::string(text ? text.get() : "");
      },
      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

void Window::PumpEvents(Input& input) {
  // An input method left on while driving would swallow the letter keys.
  const bool typing = SDL_IsTextInputActive();
  if (input.WantsText() && !typing) SDL_StartTextInput();
  if (!input.WantsText() && typing) SDL_StopTextInput();

  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, input);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::SetVerticalSync(bool on) {
  if (std::exchange(vertical_sync_, on) != on) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

bool Window::IsMinimized() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::HandleEvent(const SDL_Event& event, Input& input) {
  const SDL_MouseButtonEvent& click = event.button;
  const SDL_TouchFingerEvent& touch = event.tfinger;
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.QueueFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.QueueFocus(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (click.button != SDL_BUTTON_LEFT) break;
      input.QueueFingerDown(kMouseFinger, FromDesktopUnits(click.x, click.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (click.button != SDL_BUTTON_LEFT) break;
      input.QueueFingerUp(kMouseFinger, FromDesktopUnits(click.x, click.y));
      break;
    case SDL_MOUSEMOTION:
      input.QueueFingerMove(kMouseFinger, FromDesktopUnits(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.QueueWheel(FromDesktopUnits(event.wheel.mouseX, event.wheel.mouseY),
                       event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      input.QueueFingerDown(FingerId(touch), FromFractions(touch.x, touch.y));
      break;
    case SDL_FINGERMOTION:
      input.QueueFingerMove(FingerId(touch), FromFractions(touch.x, touch.y));
      break;
    case SDL_FINGERUP:
      input.QueueFingerUp(FingerId(touch), FromFractions(touch.x, touch.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event, input);
      break;
    case SDL_TEXTINPUT:
      input.QueueText(event.text.text);
      break;
  }
}

void Window::HandleKey(const SDL_Event& event, Input& input) {
  const SDL_Scancode code = event.key.keysym.scancode;
  const bool down = event.type == SDL_KEYDOWN;
  if (code == SDL_SCANCODE_F11) {
    if (!down || event.key.repeat) return;
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (code > std::numeric_limits<std::underlying_type_t<Key>>::max()) return;
  if (down) {
    input.QueueKeyDown(static_cast<Key>(code));
  } else {
    input.QueueKeyUp(static_cast<Key>(code));
  }
}

/// From parts of the window's size, y down, to pixels, y up.
glm::vec2 Window::FromFractions(float x, float y) const {
  return glm::vec2(x, 1 - y) * glm::vec2(PixelSize());
}

glm::vec2 Window::FromDesktopUnits(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return FromFractions((x + 0.5f) / size.x, (y + 0.5f) / size.y);
}

}  // namespace kolvar
