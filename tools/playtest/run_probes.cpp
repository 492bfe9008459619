// Readings of the driven run, as its game-over page counts them.
#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "playtest/registry.h"
#include "run/control/game_play.h"

namespace kolvar::playtest {
namespace {

// Looked up at every reading, so a script line can be read before there is a run; the failure
// comes only when a value is asked for.
const GamePlay& TheRun() {
  const GamePlay* run = GamePlay::Instance;
  if (!run) throw Failure("there is no run");
  return *run;
}

// Taking a double turns counts and fractions alike into one kind of number before they become a
// `Reading`.
Reading Number(double value) { return value; }

const CarMovement& TheCar() {
  const GamePlay& run = TheRun();
  if (!run.MyCar) throw Failure("the run has no car yet");
  return *run.MyCar;
}

const Probe kRun("run time|fares|road-coins|passengers|parcels|distance|broken-parts",
                 [](Driver&, Words& words) -> Probe::Work {
                   const std::string name = words.Text("what of the run");
                   if (name == "time") return [] { return Number(TheRun().GameTime); };
                   if (name == "fares") return [] { return Number(TheRun().PassengerCoin); };
                   if (name == "road-coins") return [] { return Number(TheRun().EnvCoinCount); };
                   if (name == "passengers") return [] { return Number(TheRun().PassengerCount); };
                   if (name == "parcels") return [] { return Number(TheRun().ShipmentCount); };
                   // This is the car's present x, not the length of road driven, so it falls when
                   // x does.
                   if (name == "distance")
                     return [] { return Number(TheCar().GetNode()->Position().x); };
                   if (name == "broken-parts") {
                     return [] {
                       const CarMovement& car = TheCar();
                       // A car without a body counts 0 broken parts, while a missing car fails in
                       // `TheCar`.
                       const size_t parts =
                           car.BodyClass ? car.BodyClass->AllDamagedParts().size() : 0;
                       return Reading(static_cast<double>(parts));
                     };
                   }
                   // An unknown name fails as the line is read, before a run is looked for.
                   throw Failure("a run has no " + name);
                 });

}  // namespace
}  // namespace kolvar::playtest
