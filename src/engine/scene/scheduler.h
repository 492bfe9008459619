#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace kolvar {

/// The world's delayed calls and sequences. Components reach it through `Delay` and `Run`.
class Scheduler {
 public:
  /// Seconds that rounding may cost, so that 0.1 s is six frames and not seven.
  static constexpr double kTolerance = 1e-5;

  /// Whether game time is running and has reached `due`.
  static bool HasCome(double due);

  void Delay(const Object& owner, std::string name, float seconds, Callback<> call);
  /// An empty name cancels all of the owner's calls.
  void Cancel(const Object& owner, std::string_view name);
  bool IsPending(const Object& owner, std::string_view name) const;

  Ref<RunningSequence> Run(const Object& owner, Sequence sequence);
  void StopSequences(const Object& owner);

  void RunDelayedCalls();
  void ResumeSequences(bool at_end_of_frame);

 private:
  struct DelayedCall {
    Ref<const Object> owner;  ///< None once the call is done or cancelled.
    std::string name;
    double due;
    Callback<> call;
  };

  std::list<DelayedCall> calls_;
  std::vector<std::unique_ptr<RunningSequence>> sequences_;
};

}  // namespace kolvar
