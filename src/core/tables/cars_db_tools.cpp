/*
 * Derives names as the table loads, and offers tools that overwrite parts of the table in memory
 * with generated prices, colours and driving figures. The tools take the position in a list as
 * their input, so the order of the lists decides the result.
 */
#include <algorithm>

#include "core/tables/cars_db.h"
#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace kolvar {
namespace {

using Accessories = std::vector<CarsDB::CarAccessoryData>;

void GiveRandomColors(Accessories& accessories) {
  constexpr int kFewest = 3;
  constexpr int kMost = 9;
  for (auto& accessory : accessories) {
    // `assign` drops the colours that were there. The upper bound is passed as 10 so that 9 can
    // still come up.
    accessory.Colors.assign(Random::Range(kFewest, kMost + 1), {});
    for (auto& option : accessory.Colors) {
      option.Color = {Random::Value(), Random::Value(), Random::Value(), 1};
    }
  }
}

}  // namespace

void CarsDB::Validate() {
  for (CarClass& car : Cars) {
    car.Name = EnumName(car.Type);
    // The showroom and the second-hand market sell for coins and gems only.
    if (car.BuyWithCash && !car.NotAvailbleInStore) {
      // The mistake is only logged; the car stays in the table unchanged.
      Log::Error("Cars: {} is sold for cash only, so it must be NotAvailbleInStore", car.Name);
    }
  }
  for (Accessories* list : {&Hoods, &Spoilers}) {
    for (int index = 0; CarAccessoryData & accessory : *list) {
      const std::string& path = accessory.Prefab.Name();
      // "Cars/Hoods/Flat" gives "Flat". Without a slash `rfind` returns `npos`, which wraps to 0
      // when 1 is added, so the whole path is kept.
      accessory.Name = path.empty() ? Format("Hood{}", index) : path.substr(path.rfind('/') + 1);
      ++index;
    }
  }
}

void CarsDB::SortCarsByPriority() { std::ranges::stable_sort(Cars, {}, &CarClass::Priority); }

void CarsDB::Editor_SetDefaultSpeedy() {
  constexpr float kBestIndex = 9;
  constexpr float kSpread = 0.05f;
  for (int index = 0; CarClass & car : Cars) {
    // The capture advances `index` once for each car, so its five figures share one rank, while
    // the random spread of 5 percent is drawn anew for each figure. The fourth car has rank 3/9,
    // which puts its top speed near 13.67 before the spread.
    const auto between = [rank = index++ / kBestIndex](float worst, float best) {
      return Lerp(worst, best, rank) * (1 + Random::Range(-kSpread, kSpread));
    };
    car.NormalSpeed = between(6, 9);
    car.MaxSpeed = between(12, 17);
    // A time, so the better value is the smaller one.
    car.ChangeLineEachMeterTime = between(0.13f, 0.09f);
    car.BrakingRatio = between(2, 4);
    car.SpeedUpRatio = between(1, 3);
  }
}

void CarsDB::AccessoriesSetDefaultPrice() {
  constexpr int kFirstPrice = 20000;
  constexpr int kPriceStep = 2000;
  // The count restarts with each list: the first hood and the first spoiler both cost 20000, the
  // second ones 22000.
  for (Accessories* list : {&Hoods, &Spoilers}) {
    for (int index = 0; auto& accessory : *list)
      accessory.Price = kFirstPrice + kPriceStep * index++;
  }
}

void CarsDB::makeHoodRandomColors() { GiveRandomColors(Hoods); }

void CarsDB::makeSpoilerRandomColors() { GiveRandomColors(Spoilers); }

void CarsDB::SetTempColorsToAccessories() {
  std::vector<CarAccessoryData::ColorClass> options;
  for (const Color& color : TempColors) options.push_back({.Color = color});
  // Every hood and spoiler gets its own copy of the same choices, in place of those it had.
  for (Accessories* list : {&Hoods, &Spoilers}) {
    for (auto& accessory : *list) accessory.Colors = options;
  }
}

void CarsDB::SetTempsToStickers() {
  constexpr int kFirstPrice = 5000;
  constexpr int kPriceStep = 500;
  constexpr int kTopPrice = 8500;
  constexpr int kStickersAtEachPrice = 5;
  Stickers.clear();
  for (int index = 0; const Asset<Texture>& picture : Temps) {
    // Integer division makes steps of five: stickers 0 to 4 cost 5000, 5 to 9 cost 5500, and from
    // 35 on the price stays at 8500.
    const int price = kFirstPrice + kPriceStep * (index++ / kStickersAtEachPrice);
    Stickers.push_back({.Price = std::min(price, kTopPrice), .Colors = {{.Texture = picture}}});
  }
}

}  // namespace kolvar
