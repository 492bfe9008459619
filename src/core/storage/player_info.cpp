/*
 * Restores the player's profile at start and keeps the owned cars in step with their saved text.
 * Cars live in a list in memory and are saved as one string, which SaveCars writes whole and
 * LoadCars splits apart again. Loading comes before the saved car position is checked, because the
 * limit is the length of that list. Buying appends, selects, saves and then works out the top
 * priority again.
 */
#include "core/storage/player_info.h"

#include <algorithm>
#include <climits>

#include "core/storage/user_data.h"
#include "core/tables/drivers_db.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"

namespace kolvar {

KOLVAR_COMPONENT(PlayerInfo)

namespace {

constexpr CarType kFirstTaxi = CarType::Pride_Taxi;
constexpr char kRatedVersionKey[] = "IsRated";
/// Far past the longest list of level titles, and still safe to count on from.
constexpr int kHighestLevel = 9999;

}  // namespace

const CarsDB::CarClass& PlayerInfo::CarData::GetDatabaseClass() const {
  const CarsDB::CarClass* record = CarsDB::Instance->GetCar(Type);
  // A car type without a record throws, and so does SetHigherCarPriority when such a car is owned.
  if (!record) throw DataError(Format("the cars table has no {}", EnumName(Type)));
  return *record;
}

void PlayerInfo::OnStart() {
  StartGameCount += 1;
  LoadCars();
  // LoadCars leaves at least one car, so the upper limit is never below 0.
  CurrentCar.KeepWithin(0, static_cast<int>(Cars.size()) - 1);
  MyUser.Level.KeepWithin(0, kHighestLevel);
  MyUser.Xp.KeepWithin(0, INT_MAX);
  ChooseAvailableDriver();
}

void PlayerInfo::ChooseAvailableDriver() {
  const auto& drivers = DriversDB::Instance->Drivers;
  if (HasIndex(drivers, CurrentDriver) && !drivers[CurrentDriver].NotAvailbleInStore) return;
  // The warning is only for a value that was really saved; a new player without the key gets the
  // first available driver silently.
  if (UserData::HasKey("CurrentDriver")) {
    Log::Warning("The save's {} held {}, no driver that can be chosen; it is now the first",
                 UserData::Key("CurrentDriver"), CurrentDriver.Get());
  }
  const auto first = std::ranges::find(drivers, false, &DriversDB::DriverClass::NotAvailbleInStore);
  // When no driver is available in the store, the saved position stays as it was.
  if (first != drivers.end()) CurrentDriver = static_cast<int>(first - drivers.begin());
}

void PlayerInfo::SetCurrentCar(int index) {
  CurrentCar = HasIndex(Cars, index) ? index : static_cast<int>(Cars.size()) - 1;
}

void PlayerInfo::BuyCar(CarType type, std::string id) {
  AddCar(type, std::move(id));
  // AddCar appends, so -1, which selects the last position, picks the car just bought.
  SetCurrentCar(-1);
  SaveCars();
  SetHigherCarPriority();
}

void PlayerInfo::AddCar(CarType type, std::string id) {
  Cars.push_back({id.empty() ? GetUniqueRandomNumber() : std::move(id), type});
}

void PlayerInfo::SaveCars() {
  std::string text;
  // An id of 12_ab gives "#12_ab&Pride_Taxi$". Since "#", "&" and "$" mark the parts, an id must
  // not contain them.
  for (const CarData& car : Cars) text += Format("#{}&{}$", car.UniqueId, EnumName(car.Type));
  CarsString = text;
}

void PlayerInfo::LoadCars() {
  Cars.clear();
  for (const std::string& entry : Split(CarsString.Get(), '$')) {
    // The text ends with "$", so the split can leave an empty piece after the last car.
    if (!entry.empty()) LoadCar(entry);
  }
  if (Cars.empty()) {
    AddCar(kFirstTaxi, "");
    SaveCars();
  }
  SetHigherCarPriority();
}

void PlayerInfo::LoadCar(const std::string& entry) {
  const std::vector<std::string> fields = Split(entry, '&');
  const auto type = fields.size() > 1 ? ParseEnum<CarType>(fields[1]) : std::nullopt;
  if (!type || fields[0].empty()) {
    Log::Warning("Skipping a saved car that cannot be read: {}", entry);
    return;
  }
  // Drops the leading "#". The check above ensures there is a character to drop; if nothing
  // follows it, AddCar makes a new id.
  AddCar(*type, fields[0].substr(1));
}

void PlayerInfo::SetHigherCarPriority() {
  CurrentTopCarPriority = 0;
  for (const CarData& car : Cars) {
    CurrentTopCarPriority = std::max(CurrentTopCarPriority, car.GetDatabaseClass().Priority);
  }
}

bool PlayerInfo::IsRated() const { return UserData::HasKey(kRatedVersionKey); }

bool PlayerInfo::IsRatedOnCurrentVersion() const {
  return UserData::GetString(kRatedVersionKey) == Application::Version();
}

void PlayerInfo::SetIsRated() { UserData::SetString(kRatedVersionKey, Application::Version()); }

std::string PlayerInfo::GetUniqueRandomNumber() {
  constexpr size_t kSlowDigits = 5;  // They change too seldom to tell two ids apart.
  constexpr int kLetters = 5;
  // Ticks of 638412345678901234 lose "63841" and leave "2345678901234", the part that changes
  // quickly.
  std::string id = std::to_string(Clock::Now().Ticks()).erase(0, kSlowDigits) + "_";
  for (int i = 0; i < kLetters; ++i) id += getRandomChar();
  return id + "_" + std::to_string(Random::Range(1000, 9999));
}

// The range begins at 'A' (65), above '#' (35), '$' (36) and '&' (38), so no letter can break up
// the saved car list.
char PlayerInfo::getRandomChar() { return static_cast<char>(Random::Range(int{'A'}, 'w' + 1)); }

}  // namespace kolvar
