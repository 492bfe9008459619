#pragma once

#include <string>

#include "core/tables/cars_db.h"
#include "engine/scene/node.h"

namespace kolvar {

/// A car made for looking at, under `parent` at its origin, dressed as saved under `unique_id`.
/// The node is named by the car's own name, which the garage shows as its title.
Node* MakeDisplayCar(const CarsDB::CarClass& record, const std::string& unique_id, Node* parent);

}  // namespace kolvar
