#include "run/minigames/drag_racing_car.h"

#include <cmath>

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/text/math_helper.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "run/minigames/drag_racing_camera.h"
#include "run/minigames/drag_racing_main.h"

namespace kolvar {

KOLVAR_COMPONENT(DragRacing_Car)

namespace {

/// Degrees a second that the wheels turn at the start of the roll, and for each unit of speed.
constexpr float kRollWheelSpin = 2000;
constexpr float kWheelSpinPerSpeed = 700;
/// Share of the gap to its speed that a car closes in a second, roughly.
constexpr float kSpeedEase = 3;

}  // namespace

void DragRacing_Car::Init(bool isPlayer, Node& spawnPoint) {
  IsPlayer = isPlayer;
  MyTransform = GetNode();
  CM = GetNode()->Get<CarMovement>();
  const Vec3 mark = spawnPoint.Position();
  MyTransform->SetPosition(Vec3(mark.x - kRollDistance, mark.y, mark.z));
  MyTransform->SetRotation(spawnPoint.Rotation());

  DiffWheels.clear();
  CarBody* body = CM ? CM->BodyClass.Get() : nullptr;
  if (!body) return;
  // The driven wheels are the front ones of a front-wheel drive, else the back ones.
  for (const Ref<Node>& wheel : body->Wheels) {
    if (!wheel) continue;
    const float ahead = MyTransform->ToLocal(wheel->Position()).z;
    if (body->FrontDiffranciel ? ahead > 0 : ahead < 0) DiffWheels.push_back(wheel);
  }
}

void DragRacing_Car::MoveToStartPosition(Node& spawnPoint, float delay, Callback<> start) {
  move_to_ = &spawnPoint;
  start_move_ = std::move(start);
  Delay("_MoveToStartPosition", delay, [this] {
    CallOnce(start_move_);
    if (move_to_) move(move_to_->Position());
  });
}

void DragRacing_Car::move(Vec3 target) {
  lerp_start_ = MyTransform->Position();
  lerp_target_ = target;
  lerp_t_ = 0;
  lerp_d_ = std::abs(target.x - lerp_start_.x) * EachMeterTime;
  is_move_lerp_ = true;
}

void DragRacing_Car::DO_AI() { nextGearTime = static_cast<float>(Random::Range(1, 10)); }

void DragRacing_Car::OnFrame() {
  const float dt = Time::Delta();
  CarBody* body = CM ? CM->BodyClass.Get() : nullptr;
  if (is_move_lerp_) {
    lerp_t_ += dt;
    const float f =
        lerp_d_ > 0 ? MathHelper::GetEaseFlow(Clamp01(lerp_t_ / lerp_d_), VeskEaseMode::CubicOut)
                    : 1;
    MyTransform->SetPosition(lerp_start_ + (lerp_target_ - lerp_start_) * Clamp01(f));
    if (body) body->RotateWheels(kRollWheelSpin * (1 - f));
    if (f >= 1) {
      MyTransform->SetPosition(lerp_target_);
      is_move_lerp_ = false;
    }
    return;
  }
  speed_ += (CurrentSpeed - speed_) * Clamp01(kSpeedEase * dt);
  MyTransform->MoveLocally(Vec3(0, 0, speed_ * dt));
  if (body && speed_ > 0) body->RotateWheels(speed_ * kWheelSpinPerSpeed);
  if (IsPlayer && DragRacing_Main::Instance) DragRacing_Main::Instance->Camera->CarUpdate();
}

}  // namespace kolvar
