#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// Sets every car of the table out in rows, whole, damaged and dressed, to be looked at side by
/// side. Each row of cars is followed by its damaged and its dressed copies.
class CarLineup : public Component {
 public:
  int Columns = 6;
  Vec2 Spacing{5.2f, 4.6f};  ///< Along x from car to car, and along -z from row to row.
  float Turn = 310;  ///< Degrees of yaw, so that a camera looking along -z sees a front corner.

  KOLVAR_FIELDS(Columns, Spacing, Turn)

 private:
  void OnStart() override;
};

}  // namespace kolvar
