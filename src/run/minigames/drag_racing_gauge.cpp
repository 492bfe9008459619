/*
 * Turns a value and a zone, given by other components as shares of the scale, into a needle's
 * angle and an arc's fill and turn, once a frame.
 */
#include "run/minigames/drag_racing_gauge.h"

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"

namespace kolvar {

KOLVAR_COMPONENT(DragRacing_Pointer)
KOLVAR_COMPONENT(DragRacing_Area)

void DragRacing_Pointer::OnFrame() {
  // The clamp makes a long frame land on the value, not overshoot it.
  TV += (Value - TV) * Clamp01(Time::Delta() * LerpSpeed);
  PointerRect->SetLocalEuler(Vec3(0, 0, MinDegree + (MaxDegree - MinDegree) * Clamp01(TV)));
  float shake = 0;
  if (TV > kShakeFrom) {
    // With the default limits, a shown value of 0.9 shakes up to 3.5 degrees either way.
    const float reach = MinDegreeShake + Clamp01((TV - kShakeFrom) / (1 - kShakeFrom)) *
                                             (MaxDegreeShake - MinDegreeShake);
    shake = Random::Effects().Range(-reach, reach);
  }
  localRect->SetLocalEuler(Vec3(0, 0, shake));
}

void DragRacing_Area::OnFrame() {
  CircleImage->fill = MinFill + Clamp01(RangeValue) * (MaxFill - MinFill);
  MyRect->SetLocalEuler(Vec3(0, 0, MinDegree + (MaxDegree - MinDegree) * Clamp01(StartValue)));
}

}  // namespace kolvar
