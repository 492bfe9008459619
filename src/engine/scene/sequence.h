#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/object.h"

namespace kolvar {

class RunningSequence;

/// What a sequence waits for: `co_await Seconds(1)`.
struct Wait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, Condition };

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
};

/// Game time: it stands while the time scale is 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Frames go on at time scale 0.
Wait NextFrame();
/// After drawing.
Wait EndOfFrame();
/// Asked at once, then once a frame.
Wait Until(std::function<bool()> condition);

/// Steps with waits between them, written as a coroutine and started by `Component::Run`.
/// It can `co_await` a `Wait` or another `Sequence`.
///
/// Write it as a member function with its parameters by value: a reference, or a lambda's
/// capture, is gone by the time the first wait ends.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Pause {
      bool await_ready() const { return ready; }
      void await_suspend(Handle) const {}
      void await_resume() const {}
      bool ready;
    };
    struct Descend {
      bool await_ready() const { return false; }
      Handle await_suspend(Handle outer) const;
      void await_resume() const;
      Handle inner;
    };
    struct Return {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
      void await_resume() const noexcept {}
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    Pause await_transform(Wait wait);
    Descend await_transform(const Sequence& inner) { return {inner.handle_}; }

    RunningSequence* running = nullptr;
    Handle caller;
    std::exception_ptr failure;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RunningSequence;
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A sequence that has been started. A `Ref` to it reads as none soon after it ends.
class RunningSequence final : public Object {
 public:
  RunningSequence(const Object& owner, Sequence sequence);

  /// From inside the sequence itself, it ends at its next wait.
  void Stop() { over_ = true; }
  bool IsOver() const { return over_ || !owner_; }

 private:
  friend class Scheduler;
  friend struct Sequence::promise_type;

  bool IsDue(bool at_end_of_frame) const;
  void Resume();

  Ref<const Object> owner_;
  Sequence sequence_;
  Sequence::Handle innermost_;
  Wait wait_;
  double due_ = 0;
  int64_t paused_in_frame_ = 0;
  bool over_ = false;
};

}  // namespace kolvar
