/*
 * Turns touch-pad and pedal input into calls on the player's car. Swipes are passed on to this
 * component's own listeners, while drags steer the car directly, and only in the free control
 * mode. The pedals look the car up afresh at each press and release, so without a run or a car
 * their events still go out but nothing is driven. The horn goes to the run instead of the car.
 */
#include "run/input/input_manager.h"

#include "car/drive/car_movement.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "run/control/game_play.h"
#include "run/input/camera_system.h"
#include "run/input/touch_pad.h"

namespace kolvar {

KOLVAR_COMPONENT(InputManager)

namespace {

/// Pixels of drag for each unit that free steering moves the car.
constexpr float kPixelsPerUnit = 10;

CarMovement* PlayerCar() {
  GamePlay* run = GamePlay::Instance;
  return run ? run->MyCar.Get() : nullptr;
}

void RaiseIfHeard(const Event<>& event) {
  if (event.ListenerCount() > 0) event.Raise();
}

}  // namespace

void InputManager::OnStart() {
  MyTouchPad->OnMouseSwipe.Add(this, [this](SwipeDirection direction) {
    if (OnMouseSwipe.ListenerCount() > 0) OnMouseSwipe.Raise(direction);
  });
  MyTouchPad->OnMouseHold.Add(this, &InputManager::Steer);
}

void InputManager::Steer(bool is_start, float pixels_down) {
  GamePlay* run = GamePlay::Instance;
  if (!run || run->CurrentControll != GamePlay::ControlMode::Free) return;
  CarMovement* car = run->MyCar;
  if (!car) return;
  if (is_start) {
    // The first call of a drag only hands over the car's current z as the starting point.
    car->StartGoZ(car->GetNode()->Position().z);
  } else {
    // The pad reports pixels since its last report, so 50 down the screen becomes 50 / -10 = -5
    // units for this step.
    car->GoZ(pixels_down / -kPixelsPerUnit);
  }
}

void InputManager::OnClickDown_Acc() {
  RaiseIfHeard(OnGasAccButtonDownEvent);
  if (CarMovement* car = PlayerCar()) car->Start_Acc();
}

void InputManager::OnClickUp_Acc() {
  RaiseIfHeard(OnGasAccButtonUpEvent);
  if (CarMovement* car = PlayerCar()) car->End_Acc();
}

void InputManager::OnClickDown_Brake() {
  RaiseIfHeard(OnBrakeButtonDownEvent);
  if (CarMovement* car = PlayerCar()) car->Start_Brake(false);
}

void InputManager::OnClickUp_Brake() {
  RaiseIfHeard(OnBrakeButtonUpEvent);
  if (CarMovement* car = PlayerCar()) car->End_Brake(false);
}

void InputManager::OnClickDown_HandBrake() {
  if (CarMovement* car = PlayerCar()) car->Start_Brake(true);
}

void InputManager::OnClickUp_HandBrake() {
  if (CarMovement* car = PlayerCar()) car->End_Brake(true);
}

void InputManager::OnClickDown_Horn() {
  if (GamePlay* run = GamePlay::Instance) run->Car_Horn_Click(true);
}

void InputManager::OnClickUp_Horn() {
  if (GamePlay* run = GamePlay::Instance) run->Car_Horn_Click(false);
}

Vec3 InputManager::GetMouseInWorldPosition() const {
  constexpr float kDepth = 10;
  GamePlay* run = GamePlay::Instance;
  // A zero vector also stands for having no run or no camera.
  if (!run || !run->_Camera) return Vec3(0);
  const Vec2 pixel = Service<Input>().PointerPosition();
  return run->_Camera->MyCamera->ScreenToWorld(Vec3(pixel, kDepth));
}

}  // namespace kolvar
