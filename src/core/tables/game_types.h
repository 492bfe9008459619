#pragma once

// Enumerations that several layers share. Saves, content and analytics hold their members' names
// or numbers: add members at the end and never rename one. A higher class that an enumeration
// belongs to gives it a nested name (`using Type = CarPartType;`).
namespace kolvar {

enum class CarType {
  Peykan_Taxi,
  Pride_Taxi,
  Peugeot405_Taxi,
  Samand_Taxi,
  Renu_Pk,
  BMW_X6,
  Peugeot206,
  L90,
  Nissan,
  KiaCerato,
  Limozin,
  FlyingPeykan,
};

/// A is the best.
enum class CarRatingClass { A, B, C };

enum class DriverType { FaridBangi, Melika, Heydar, AsgharAgha, Babak };

enum class Gender { Man, Women };

/// `Cash` is real money.
enum class CurrencyType { Coin, Gem, Cash };

enum class CarPartType { Fender, HoodDoor, TrunkDoor, Light, Bumper, Mirror };

/// `Pile` is the battery.
enum class ConsumablesType { Pile, Oil, BrakePad, Tire, Gas };

enum class Offenses { Overspeed, Horn, Stop, CrossRoad, EscapeFromPolice, NearMiss };

/// The figures of passengers and pedestrians.
enum class NpcAvatarType {
  DokhtarBache,
  DokhtarJavan,
  Jahel,
  JavatiMekanic,
  Khalafkar,
  Mard1,
  Morati,
  PesarPizza,
  PesarJavan,
  Pirmard,
  Pirzan,
  Siyamak,
  Zan1,
};

/// The models of traffic cars.
enum class NpcCarType { Pride, Peugout206, RenuPK, Samand };

/// What the taxi can hit. `Boshke` is a barrel.
enum class ObstacleType {
  Car,
  CrossRoadCar,
  Block,
  Hole,
  Cone,
  Bus,
  Boshke,
  PoliceCar,
  BrideCar,
  Pipe
};

/// The app store that a build is for.
enum class TargetStore { CafeBazaar, Myket };

}  // namespace kolvar
