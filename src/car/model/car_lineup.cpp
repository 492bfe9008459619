/*
 * Makes three cars for each record of the car table and places them on a grid. The id of each copy
 * joins the record's name to its variant, so the three keep separate saved values. A damaged copy
 * gets its losses from dropped flags saved before the car exists, a dressed one from purchases
 * made after it is set up.
 */
#include "car/model/car_lineup.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/tables/cars_db.h"
#include "engine/base/enum_names.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(CarLineup)

namespace {

/// What the damaged copies have lost: the front right corner, which faces the viewer.
constexpr const char* kKnockedOff[] = {"Hood", "Bumper_F", "Fender_FR", "Mirror_R", "Light_FR"};

// The values double as row offsets within a block of three, and the names end up in the saved ids.
enum class Variant { Whole, Damaged, Dressed };

// Varies the choices by index: car 7 gets body colour 1 + 7 % 5 = 3. The accessory tables must not
// be empty, since their sizes are divisors.
void Dress(CarBody& body, int index, const CarsDB& table) {
  body.BuyBodyColor(1 + index % 5);
  const int hood = index % static_cast<int>(table.Hoods.size());
  const int spoiler = (index + 5) % static_cast<int>(table.Spoilers.size());
  body.BuyHood(hood);
  body.SetAccessories(CarAccessory::Type::Hood, hood, true);
  // Comes after the purchase, which puts the saved hood colour back to 0.
  body.SetAccessoryColor(CarAccessory::Type::Hood, index);
  body.BuySpoiler(spoiler);
  body.SetAccessories(CarAccessory::Type::Spoiler, spoiler, true);
  body.SetAccessoryColor(CarAccessory::Type::Spoiler, index + 3);
  const int sticker = index % static_cast<int>(table.Stickers.size());
  body.BuySticker(sticker);
  body.SetAccessories(CarAccessory::Type::Sticker, sticker, true);
}

}  // namespace

void CarLineup::OnStart() {
  const CarsDB& table = *CarsDB::Instance;
  const int columns = std::max(Columns, 1);
  for (int index = 0; index < static_cast<int>(table.Cars.size()); ++index) {
    const CarsDB::CarClass& record = table.Cars[index];
    for (Variant variant : {Variant::Whole, Variant::Damaged, Variant::Dressed}) {
      const std::string id = "Lineup_" + record.Name + "_" + EnumName(variant);
      if (variant == Variant::Damaged) {
        for (const char* part : kKnockedOff) CarPart::DroppedFlag(id, part) = true;
      }
      CarMovement* car = CarMovement::Create(record, GetNode());
      // With 6 columns, the damaged copy of car 7 stands in column 1 of row 7 / 6 * 3 + 1 = 4.
      const int row = index / columns * 3 + static_cast<int>(variant);
      car->GetNode()->SetLocalPosition({static_cast<float>(index % columns) * Spacing.x, 0,
                                        -static_cast<float>(row) * Spacing.y});
      car->GetNode()->SetLocalEuler({0, Turn, 0});
      car->InitForGarage(id, record);
      if (variant == Variant::Dressed) Dress(*car->BodyClass, index, table);
    }
  }
}

}  // namespace kolvar
