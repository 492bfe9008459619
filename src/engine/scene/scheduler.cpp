/*
 * Keeps delayed calls and running sequences for their owners, and runs those that are due when the
 * frame loop asks. Finished or cancelled entries are only marked at first and swept out at the end
 * of a pass, so a callback can add or cancel entries during one.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/game_time.h"

namespace kolvar {

// At time scale 0 nothing comes due, not even what is overdue.
bool Scheduler::HasCome(double due) { return Time::Delta() > 0 && due <= Time::Now() + kTolerance; }

void Scheduler::Delay(const Object& owner, std::string name, float seconds, Callback<> call) {
  calls_.push_back({&owner, std::move(name), Time::Now() + seconds, std::move(call)});
}

void Scheduler::Cancel(const Object& owner, std::string_view name) {
  for (DelayedCall& call : calls_) {
    if (call.owner == &owner && (name.empty() || call.name == name)) call.owner = nullptr;
  }
}

bool Scheduler::IsPending(const Object& owner, std::string_view name) const {
  return std::ranges::any_of(
      calls_, [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunDelayedCalls() {
  std::vector<DelayedCall*> due;
  for (DelayedCall& call : calls_) {
    // Pointers into a std::list stay valid when a call adds another; the new one waits for the
    // next pass.
    if (HasCome(call.due)) due.push_back(&call);
  }
  std::ranges::stable_sort(due, {}, &DelayedCall::due);

  for (DelayedCall* call : due) {
    const Object* owner = call->owner;
    if (!owner) continue;
    // Cleared first, so IsPending no longer counts this call while it runs.
    call->owner = nullptr;
    RunProtected(*owner, call->call);
  }
  calls_.remove_if([](const DelayedCall& call) { return !call.owner; });
}

Ref<RunningSequence> Scheduler::Run(const Object& owner, Sequence sequence) {
  RunningSequence* running =
      sequences_.emplace_back(std::make_unique<RunningSequence>(owner, std::move(sequence))).get();
  RunProtected(owner, [&] { running->Resume(); });
  return running->IsOver() ? nullptr : running;
}

void Scheduler::StopSequences(const Object& owner) {
  for (const auto& running : sequences_) {
    if (running->owner_ == &owner) running->Stop();
  }
}

void Scheduler::ResumeSequences(bool at_end_of_frame) {
  // Sequences started during the pass have already run to their first wait and are left for the
  // next one.
  for (size_t i = 0, count = sequences_.size(); i < count; ++i) {
    RunningSequence& running = *sequences_[i];
    if (running.IsOver()) continue;
    // IsDue runs inside too, because the condition of an Until may throw.
    RunProtected(*running.owner_, [&] {
      if (running.IsDue(at_end_of_frame)) running.Resume();
    });
  }
  std::erase_if(sequences_, [](const auto& running) { return running->IsOver(); });
}

}  // namespace kolvar
