#include "engine/platform/frame_pacer.h"

namespace kolvar {

int FramePacer::Advance(Duration elapsed) {
  // A 60 Hz display wakes the loop a hair before or after each frame is due. Taken literally, that
  // would run no frame for one picture and two for the next, so the count leans towards one.
  constexpr Duration kSlack = kFrame / 4;

  owed_ += elapsed;
  if (owed_ >= kFrame * (kMaxCatchUp + 1)) {
    owed_ = {};
    return kMaxCatchUp;
  }
  if (owed_ < kFrame - kSlack) return 0;
  const int frames = owed_ < 2 * kFrame + kSlack ? 1 : static_cast<int>(owed_ / kFrame);
  owed_ -= frames * kFrame;
  return frames;
}

}  // namespace kolvar
