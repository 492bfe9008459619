#pragma once

#include <string>

#include "core/tables/cars_db.h"
#include "engine/scene/node.h"

namespace kolvar {

class CarMovement;

/// A car made for looking at, under `parent` at its origin, as saved under `unique_id`: its wear,
/// dropped parts, paint and accessories. Its node is named by the car's Persian name, which the
/// garage shows as its title.
CarMovement* MakeDisplayCar(const CarsDB::CarClass& record, const std::string& unique_id,
                            Node* parent);

}  // namespace kolvar
