/*
 * Loads the drivers, finds them by type and saves which ones the player owns. The ownership key
 * comes from the name of the driver's type, so reordering the table leaves it intact, but
 * `Validate` must have set `Name` first.
 */
#include "core/tables/drivers_db.h"

#include <algorithm>

#include "core/storage/user_data.h"
#include "core/tables/load_table.h"
#include "engine/base/lists.h"

namespace kolvar {
namespace {

constexpr char kOwned[] = "-b";

}  // namespace

WorldLocal<DriversDB> DriversDB::Instance([] { return LoadTable<DriversDB>("DataBases/Drivers"); });

bool DriversDB::DriverClass::IsBuyed() const { return UserData::GetBool(Name + kOwned); }

void DriversDB::DriverClass::SetIsBuyed(bool owned) const {
  UserData::SetBool(Name + kOwned, owned);
}

const DriversDB::DriverClass* DriversDB::GetDriver(DriverType type) const {
  return FindBy(Drivers, &DriverClass::Type, type);
}

// Drivers of equal priority keep their order.
void DriversDB::SortDriversByPriority() {
  std::ranges::stable_sort(Drivers, {}, &DriverClass::Priority);
}

void DriversDB::Validate() {
  for (DriverClass& driver : Drivers) driver.Name = EnumName(driver.Type);
}

}  // namespace kolvar
