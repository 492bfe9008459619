/*
 * Joins a window, the game and the computer's devices, then keeps them in step with real time.
 * Each turn of the loop takes in events, hands the time that passed to the pacer, steps the game
 * once for each frame due and presents one picture. While the window is minimised the game stands
 * still, and the loop shows due notifications and naps.
 */
#include "app/window_loop.h"

#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop_phone.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/system_desktop.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace kolvar {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kNapWhilePaused(100);

void ConnectToWindow() {
  Renderer::Get().UseWindowContext();
  Renderer::Get().SetPreloading(true);
  Mixer::Get().Open(Mixer::Output::Speakers);
  Window::ConnectClipboard(Input::Get());
  DesktopPhone::Get().SetDesktop(std::make_unique<SystemDesktop>());
}

}  // namespace

void PlayInWindow(const GameOptions& options, const std::string& scene, bool fullscreen) {
  // Made before the game and so destroyed after it, which keeps the window there while the game
  // shuts down.
  Window window("Kolvar", fullscreen);
  Game game(options);
  ConnectToWindow();
  game.Start(scene);

  FramePacer pacer;
  Stopwatch::time_point last = Stopwatch::now();
  while (!window.WasClosed() && !Application::IsQuitting()) {
    window.PumpEvents(Input::Get());
    const Stopwatch::duration elapsed = Stopwatch::now() - last;
    // Moves on in paused turns too, so that after a minute minimised the pacer gets about the last
    // nap of 100 ms, not the whole minute.
    last += elapsed;

    Application::SetPaused(window.IsMinimized());
    if (window.IsMinimized()) {
      DesktopPhone::Get().ShowDueNotifications();
      std::this_thread::sleep_for(kNapWhilePaused);
      continue;
    }

    const int frames = pacer.Advance(elapsed);
    if (frames == 0) {
      std::this_thread::sleep_for(pacer.UntilNextFrame());
      continue;
    }
    Screen::SetSize(window.PixelSize().x, window.PixelSize().y);
    // With 3 frames due, the first two steps update without drawing and the third draws, so a late
    // loop catches up without rendering pictures that would not be presented.
    for (int left = frames; left > 0; --left) {
      game.Step(/*draw=*/left == 1);
      if (Application::IsQuitting()) return;
    }
    window.SetVerticalSync(Application::VerticalSync());
    window.Present();
  }
}

}  // namespace kolvar
