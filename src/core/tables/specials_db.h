#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/scene/world_local.h"

namespace kolvar {

class Sprite;

/// Upgrades that are bought once and hold for every car: content/DataBases/Specials.yaml.
class SpecialsDB {
 public:
  enum class Type { DriverOut, ExtraPassenger, HandBrake, Wiper, BlockAds, All };

  struct Special {
    std::string Name;
    std::string FarsiName;
    Type MyType = Type::DriverOut;
    int Price = 0;  ///< Gems.
    Asset<kolvar::Sprite> Sprite;

    bool IsBought() const;
    void SetIsBought(bool owned) const;

    KOLVAR_FIELDS(Name, FarsiName, MyType, Price, Optional(Sprite))
  };

  static WorldLocal<SpecialsDB> Instance;

  std::vector<Special> Specials;

  /// The first record of that type, or none.
  const Special* GetByType(Type type) const;
  bool IsBought(Type type) const;

  KOLVAR_FIELDS(Specials)
};

}  // namespace kolvar
