/*
 * Creates the car under its parent first and loads its saved state last, once name and pose are
 * set.
 */
#include "meta/garage/display_car.h"

#include "car/drive/car_movement.h"

namespace kolvar {

CarMovement* MakeDisplayCar(const CarsDB::CarClass& record, const std::string& unique_id,
                            Node* parent) {
  CarMovement* car = CarMovement::Create(record, parent);
  Node& node = *car->GetNode();
  node.SetName(record.FarsiName);
  // The car takes on its parent's place and turn exactly.
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(Quat(1, 0, 0, 0));
  car->InitForGarage(unique_id, record);
  return car;
}

}  // namespace kolvar
