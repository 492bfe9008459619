/*
 * Runs a car change in steps: Change dresses both cars for cutting and starts the animation,
 * SetAgain repeats the dressing after a delay, and RefreshNew drops the old car. IsChanging bars
 * another change until OnAnimationEnd.
 */
#include "meta/garage/garage_clamp_blade.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/render/scene_helpers.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/material.h"

namespace kolvar {

KOLVAR_COMPONENT(Garage_ClampBlade)

void Garage_ClampBlade::OnCreate() {
  // Each plane cuts its own copies: the two cars are cut on opposite sides at once.
  for (ClippingPlane* plane : {CurrentPlane.Get(), PreviusPlane.Get()}) {
    for (Asset<Material>& material : plane->mat) material = Asset<Material>(material->Copy());
  }
}

void Garage_ClampBlade::Dress(CarMovement* car, ClippingPlane& plane) {
  if (car && car->BodyClass) car->BodyClass->SetClampMaterial(plane.mat);
}

void Garage_ClampBlade::Change(CarMovement& car) {
  if (IsChanging) return;
  IsChanging = true;
  // After a finished change CurrentCar is null and PreviusCar already holds the car on show, so it
  // is kept. At the first change both are null, which Dress passes over.
  PreviusCar = CurrentCar ? CurrentCar : PreviusCar;
  CurrentCar = &car;
  Dress(PreviusCar.Get(), *PreviusPlane);
  Dress(CurrentCar.Get(), *CurrentPlane);
  MyAnimator->SetTrigger("Move");
  Delay("SetAgain", kRedressDelay, [this] { SetAgain(); });
}

void Garage_ClampBlade::SetAgain() {
  if (PreviusCar) {
    Dress(PreviusCar.Get(), *PreviusPlane);
    PreviusPlane->Refresh();
  }
  Dress(CurrentCar.Get(), *CurrentPlane);
}

void Garage_ClampBlade::RefreshNew() {
  // The old car must go before PreviusCar is overwritten, or nothing here would refer to it any
  // more. The new car then moves to PreviusPlane, which frees CurrentPlane for the next one. Call
  // this once a change, as a second call would destroy the car just kept.
  if (PreviusCar) PreviusCar->GetNode()->Destroy();
  PreviusCar = CurrentCar;
  Dress(PreviusCar.Get(), *PreviusPlane);
  PreviusPlane->Refresh();
  CurrentCar = nullptr;
}

}  // namespace kolvar
