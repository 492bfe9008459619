/*
 * Connects coroutines to the scheduler. A RunningSequence holds the outermost coroutine and
 * remembers the innermost one that is waiting; Resume enters there, and an inner sequence that
 * ends hands control straight to its caller. Each wait records the frame it began in and when it
 * is due, and IsDue decides from that whether it has ended.
 */
#include "engine/scene/sequence.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scheduler.h"

namespace kolvar {

Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
Wait NextFrame() { return {Wait::Kind::NextFrame}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Wait wait) {
  // A condition that already holds causes no pause. A stopped sequence does pause, and is then not
  // resumed.
  if (wait.condition && !running->IsOver() && wait.condition()) return {true};
  running->innermost_ = Handle::from_promise(*this);
  running->due_ =
      (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
  running->paused_in_frame_ = Time::Frame();
  running->wait_ = std::move(wait);
  return {false};
}

Sequence::Handle Sequence::promise_type::Descend::await_suspend(Handle outer) const {
  inner.promise().running = outer.promise().running;
  inner.promise().caller = outer;
  return inner;
}

void Sequence::promise_type::Descend::await_resume() const {
  // Raised at the outer sequence's co_await, where it can be caught.
  if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Sequence::promise_type::Return::await_suspend(
    Handle finished) const noexcept {
  if (finished.promise().caller) return finished.promise().caller;
  return std::noop_coroutine();
}

RunningSequence::RunningSequence(const Object& owner, Sequence sequence)
    : owner_(&owner), sequence_(std::move(sequence)), innermost_(sequence_.handle_) {
  innermost_.promise().running = this;
}

bool RunningSequence::IsDue(bool at_end_of_frame) const {
  // Comes before the frame check, so that an EndOfFrame wait can end in the frame it began in.
  if (at_end_of_frame) return wait_.kind == Wait::Kind::EndOfFrame;
  // Without this, a NextFrame begun in OnFrame would end later in the same Step.
  if (paused_in_frame_ == Time::Frame()) return false;
  switch (wait_.kind) {
    case Wait::Kind::GameTime:
      return Scheduler::HasCome(due_);
    case Wait::Kind::RealTime:
      return due_ <= Time::RealNow() + Scheduler::kTolerance;
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::Condition:
      return wait_.condition();
    case Wait::Kind::EndOfFrame:
      break;
  }
  return false;
}

void RunningSequence::Resume() {
  innermost_.resume();
  if (!sequence_.handle_.done()) return;
  // Set before the rethrow, so that a failed sequence is swept out and not resumed after its end.
  over_ = true;
  if (const auto& failure = sequence_.handle_.promise().failure) std::rethrow_exception(failure);
}

}  // namespace kolvar
