#pragma once

namespace kolvar {

/// The kinds of object that the spawner places on the road. Content and the stored spawn timers
/// name them: add members at the end and never rename one. `Boshke` is a barrel, `PoleHavayi` a
/// footbridge and `Passer` a pedestrian crossing the road.
enum class EoType {
  Passenger,
  Hole,
  Block,
  Boshke,
  BusStation,
  PoleHavayi,
  Fuel,
  Cars,
  Beggar,
  Coin,
  Ambulance,
  Police,
  Bumps,
  Passer,
  Boxes,
  MiniGames,
  Gem,
  MoneyCar,
  OilOnGround,
  JumpPad,
  BrideCar,
  Drone,
  BoxBallons,
  Pipe,
};

}  // namespace kolvar
