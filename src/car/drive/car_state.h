#pragma once

namespace kolvar {

enum class CarState {
  Off,
  Starting,   ///< The ignition is held.
  Moving,     ///< Cruising with no pedal down.
  Passenger,  ///< Standing while someone gets in or out.
  Accelerating,
  Braking,
  Crash,
  DriverOut,
  WaitForShipmentPassenger,  ///< Standing while a parcel is fetched.
  RotateSlide,               ///< Spinning on oil.
  Fly,
};

}  // namespace kolvar
