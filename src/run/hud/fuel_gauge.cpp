/*
 * Turns the car's saved fuel into a needle angle, a background colour and a low-fuel lamp. OnFrame
 * picks a target from the car's state, and RefreshHandler eases the picture towards it.
 */
#include "run/hud/fuel_gauge.h"

#include <cmath>

#include "car/model/car_consumables.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "run/hud/hud_colors.h"
#include "run/hud/hud_run.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_GasIndicator)

void GamePlay_UI_GasIndicator::OnFrame() {
  HudRun* run = HudRun::Attached;
  if (run && run->HasCar()) {
    switch (run->CarCurrentState()) {
      case CarState::Moving:
      case CarState::Accelerating:
      case CarState::Braking:
        _target = CarConsumables(run->CarId()).Gas;
        isOff = false;
        break;
      case CarState::Off:
      case CarState::Crash:
        _target = kOffTarget;
        isOff = true;
        break;
      // Other states keep the last target, so the needle holds its course through them.
      default:
        break;
    }
  }
  // RefreshHandler divides by the time scale, so it must not run at zero.
  if (Time::Scale() > 0) RefreshHandler(_target / CarConsumables::kFull);
}

void GamePlay_UI_GasIndicator::RefreshHandler(float flow) {
  // Undoes the time scale: a delta of 0.004 at scale 0.2 is 0.02 real seconds, which at a rate of
  // 4 gives a step of 0.08. The clamp in step keeps a long frame from overshooting.
  const float real_delta = Time::Delta() / Time::Scale();
  const auto step = [&](float rate) { return Clamp01(rate * real_delta); };

  Color target = isOff ? kBlack : ConditionColor(Clamp01(flow));
  target.a = 0.5f;
  BgImage->color = LerpUnclamped(BgImage->color, target, step(3));
  LedAnimator->SetBool("On", flow <= kLowFuel && !isOff);

  // With Min 60 and Max -60, a flow of 0.75 gives -30, which becomes 330. From a needle at 10 the
  // turn is then -40, not 320.
  float aim = Min + Clamp01(flow) * (Max - Min);
  if (aim < 0) aim += 360;
  float angle = MyRect->LocalEuler().z;
  // Ease along the shorter way round, so that a needle either side of 0 does not swing through
  // the whole dial.
  float turn = std::remainder(aim - angle, 360.f);
  angle += turn * step(UpdateRatio);
  if (angle < 0) angle += 360;
  // The angle is read back from the node next frame, so a NaN would otherwise stay for good.
  if (std::isnan(angle)) angle = 0;
  Vec3 euler = MyRect->LocalEuler();
  euler.z = angle;
  MyRect->SetLocalEuler(euler);
}

}  // namespace kolvar
