#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "core/tables/cars_db.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The player's profile: owned cars, the chosen car and driver, name and level.
class PlayerInfo : public Component {
 public:
  struct CarData {
    std::string UniqueId;  ///< Begins the key of everything that is saved about this car.
    CarType Type = CarType::Pride_Taxi;

    const CarsDB::CarClass& GetDatabaseClass() const;

    KOLVAR_FIELDS(UniqueId, Type)
  };

  struct User {
    Saved<std::string> Name{"UserName"};
    Saved<int> Gender{"Gender"};                ///< A `kolvar::Gender`.
    Saved<std::string> CavroId{"UserCavroId"};  ///< The backend's id for the player.
    Saved<int> Level{"UserLevel"};              ///< A position in the level titles.
    Saved<int> Xp{"UserXp"};
  };

  static inline Ref<PlayerInfo> Instance;

  int FakeCurrentCar = 0;  ///< For `ChangeCurrentCar`.

  std::vector<CarData> Cars;      ///< In the order they were acquired. Never empty once started.
  int CurrentTopCarPriority = 0;  ///< The highest `Priority` among them.
  User MyUser;

  Saved<std::string> CarsString{"CarsArrayString"};  ///< "#id&Type$" for each car.
  Saved<int> CurrentCar{"CurrentCar"};               ///< A position in `Cars`.
  Saved<int> CurrentDriver{"CurrentDriver"};         ///< A position in the drivers table.
  Saved<int> StartGameCount{"StartGameCount"};       ///< 1 during the first launch.

  const CarData& GetCurrentCarData() const { return Cars.at(CurrentCar); }
  /// -1, or any other position outside `Cars`, selects the newest car.
  void SetCurrentCar(int index);

  /// Adds, selects and saves a car; the caller has taken the price. An empty id gets a new one.
  void BuyCar(CarType type, std::string id = "");
  /// The offer's id stays with the car, and so does the condition that was saved under it.
  void BuySecondHandCar(CarType type, std::string id) { BuyCar(type, std::move(id)); }

  /// Does not save.
  void AddCar(CarType type, std::string id);
  void SaveCars();
  void LoadCars();
  void SetHigherCarPriority();

  bool IsRated() const;
  bool IsRatedOnCurrentVersion() const;
  void SetIsRated();

  /// A new id for a car, a chest or an offer. It never holds "#", "&" or "$".
  static std::string GetUniqueRandomNumber();
  static char getRandomChar();

  /// A developer's action.
  void ChangeCurrentCar() { SetCurrentCar(FakeCurrentCar); }

  KOLVAR_FIELDS(FakeCurrentCar)
  KOLVAR_OPERATIONS(ChangeCurrentCar)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

  void LoadCar(const std::string& entry);
  void ChooseAvailableDriver();
};

}  // namespace kolvar
