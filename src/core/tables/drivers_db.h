#pragma once

#include <string>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/content/declare.h"
#include "engine/content/template.h"
#include "engine/scene/world_local.h"

namespace kolvar {

/// Everyone who can sit at the wheel: content/DataBases/Drivers.yaml.
class DriversDB {
 public:
  struct DriverClass {
    std::string Name;  ///< The name of `Type`.
    std::string FarsiName;
    int Priority = 0;
    DriverType Type = DriverType::FaridBangi;
    Template<> Prefab;  ///< The figure on foot.
    Template<> VoicePrefab;
    bool NotAvailbleInStore = false;
    bool BuyWithGem = false;
    int Price = 0;            ///< 0 is free.
    Template<> AvatarPrefab;  ///< The picture in menus.
    std::string Desc;

    bool IsBuyed() const;
    void SetIsBuyed(bool owned) const;

    KOLVAR_FIELDS(FarsiName, Priority, Type, Optional(Prefab), Optional(VoicePrefab),
                  NotAvailbleInStore, BuyWithGem, Price, Optional(AvatarPrefab), Desc)
  };

  static WorldLocal<DriversDB> Instance;

  std::vector<DriverClass> Drivers;

  /// The first record of that type, or none.
  const DriverClass* GetDriver(DriverType type) const;
  void SortDriversByPriority();
  void Validate();

  KOLVAR_FIELDS(Drivers)
};

}  // namespace kolvar
