/*
 * Checks the shipped tables of cars, drivers, specials, currency packs and audio against what
 * other code relies on. The first tests walk the records for completeness, order and unique
 * pictures. The later ones change Prefs or a record and check that ownership, prices and lookups
 * follow the record's name or type. Tests that alter a car record work on a copy, as the tables
 * are shared through their Instance pointers.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/tables/audio_db.h"
#include "core/tables/cars_db.h"
#include "core/tables/currency_db.h"
#include "core/tables/drivers_db.h"
#include "core/tables/specials_db.h"
#include "engine/base/enum_names.h"
#include "engine/platform/prefs.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using Tables = WorldTest;

// What the shops and the road count on, so that a slip in the table shows here and not in play.
TEST_F(Tables, OfferEveryCarInAShopOrder) {
  const auto& cars = CarsDB::Instance->Cars;
  const size_t every_type = EnumValues<CarType>().size();
  ASSERT_EQ(cars.size(), every_type) << "one record for each car type";
  std::set<int> priorities;
  std::set<CarType> types;
  std::set<CarRatingClass> classes;
  std::set<float> lane_changes;
  for (const CarsDB::CarClass& car : cars) {
    priorities.insert(car.Priority);
    types.insert(car.Type);
    classes.insert(car.Class);
    lane_changes.insert(car.ChangeLineEachMeterTime);
    EXPECT_EQ(car.Name, EnumName(car.Type));
    EXPECT_GT(car.GemPrice, 0) << car.Name;
    EXPECT_GE(car.Colors.size(), 3u) << car.Name;
    EXPECT_FALSE(car.FarsiName.empty()) << car.Name;
    EXPECT_TRUE(car.SecondHandSprite) << car.Name << " has no picture for its adverts";
  }
  EXPECT_EQ(types.size(), every_type);
  // A lowest value of 0, a highest of n - 1 and n different values together leave no gap and no
  // twin. For three cars, only 0, 1 and 2 would pass.
  EXPECT_EQ(*priorities.begin(), 0);
  EXPECT_EQ(*priorities.rbegin(), static_cast<int>(every_type) - 1);
  EXPECT_EQ(priorities.size(), every_type) << "priorities have a gap or a twin";
  // A set keeps one of each value, so this asks that exactly three classes are in use among the
  // cars.
  EXPECT_EQ(classes.size(), 3u);
  EXPECT_GT(lane_changes.size(), 6u);
  EXPECT_EQ(CarsDB::Instance->GetCar(CarType::Pride_Taxi)->Priority, 0);

  EXPECT_GE(CarsDB::Instance->Hoods.size(), 8u);
  EXPECT_GE(CarsDB::Instance->Spoilers.size(), 8u);
  EXPECT_GE(CarsDB::Instance->Stickers.size(), 8u);
  for (const auto& sticker : CarsDB::Instance->Stickers) EXPECT_EQ(sticker.Colors.size(), 1u);
}

TEST_F(Tables, ListDriversInTheOrderTheirSortKeeps) {
  DriversDB& table = *DriversDB::Instance;
  ASSERT_EQ(table.Drivers.size(), 5u);
  std::vector<DriverType> before;
  // The types are noted first because the sort works on the table itself. Saved driver choices are
  // indexes into this list, so a sort that moved a record would change who is selected.
  for (const auto& driver : table.Drivers) before.push_back(driver.Type);
  table.SortDriversByPriority();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(table.Drivers[i].Type, before[i]);
  EXPECT_EQ(table.Drivers[0].Price, 0) << "the first driver is free";
}

TEST_F(Tables, SellSpecialsPacksTracksAndHorns) {
  EXPECT_EQ(SpecialsDB::Instance->Specials.size(), 6u);
  // The loop includes All itself, so that value needs a record as well.
  for (int t = 0; t <= static_cast<int>(SpecialsDB::Type::All); ++t) {
    EXPECT_NE(SpecialsDB::Instance->GetByType(static_cast<SpecialsDB::Type>(t)), nullptr) << t;
  }
  const CurrencyDB& currency = *CurrencyDB::Instance;
  EXPECT_FALSE(currency.CoinPacks.empty());
  EXPECT_FALSE(currency.GemPacks.empty());
  EXPECT_FALSE(currency.Chests.empty());
  // Names count from 1 while indexes count from 0, so pack 0 is "Coin 1" and track 2 is "Music 3".
  EXPECT_EQ(currency.CoinPacks[0].Name, "Coin 1");
  EXPECT_EQ(currency.GemPacks[1].Name, "Gem 2");

  const AudioDB& audio = *AudioDB::Instance;
  ASSERT_GE(audio.Musics.size(), 4u);
  ASSERT_GE(audio.Horns.size(), 4u);
  EXPECT_EQ(audio.Musics[0].Price, 0);
  EXPECT_EQ(audio.Horns[0].Price, 0);
  EXPECT_EQ(audio.Musics[2].Name, "Music 3");
  EXPECT_EQ(audio.Horns[0].Name, "Horn 1");

  // The store shows each of them by its own picture.
  std::set<std::string> pictures;
  for (const auto* list : {&audio.Musics, &audio.Horns}) {
    for (const AudioDB::MusicItem& item : *list) {
      EXPECT_TRUE(item.Avatar) << item.Name;
      // insert reports false when the name is already in the set. One set serves tracks and horns,
      // so a horn may not share a track's picture either.
      EXPECT_TRUE(pictures.insert(item.Avatar.Name()).second) << item.Name;
    }
  }
}

TEST_F(Tables, KeepOwnershipUnderTheRecordsName) {
  const auto& wiper = *SpecialsDB::Instance->GetByType(SpecialsDB::Type::Wiper);
  EXPECT_FALSE(wiper.IsBought());
  // The key is built from the record's name and a fixed ending. Its spelling is part of the save
  // format: changing it, or renaming a record, would lose what players have bought.
  Prefs::SetInt("-Wiper-bougt", 1);
  EXPECT_TRUE(wiper.IsBought());

  const auto& track = AudioDB::Instance->Musics[2];
  Prefs::SetInt("-Music 3IsBuyyed", 1);
  EXPECT_TRUE(track.IsBuyyed());

  const auto& melika = *DriversDB::Instance->GetDriver(DriverType::Melika);
  melika.SetIsBuyed(true);
  EXPECT_EQ(Prefs::GetInt("-Melika-b"), 1);

  // With nothing stored, no single track is selected, shuffle is on and the first horn is in use.
  EXPECT_EQ(AudioDB::CurrentSelectedMusic, -1);
  EXPECT_TRUE(AudioDB::IsShuffleMusics);
  EXPECT_EQ(AudioDB::CurrentSelectedHorn, 0);
}

TEST_F(Tables, KeepASecondHandOffersPriceUnderItsId) {
  // The clone starts with the Nissan's prices. Under its new name nothing is stored yet, so
  // LoadPrice must set both to 0 and not leave the old ones.
  CarsDB::CarClass offer = CarsDB::Instance->GetCar(CarType::Nissan)->Clone();
  offer.Name = "offer_1";
  offer.LoadPrice();
  EXPECT_EQ(offer.CoinPrice, 0);
  EXPECT_EQ(offer.GemPrice, 0);

  offer.CoinPrice = 1234;
  offer.GemPrice = 56;
  offer.SavePrice();
  EXPECT_EQ(Prefs::GetInt("-offer_1-CoinPrice"), 1234);

  // Only a stored 1 means sold; 2 reads as false.
  Prefs::SetInt("-offer_1-SecondHandCarSold", 2);
  EXPECT_FALSE(offer.SecondHandCarSold());
  offer.SetSecondHandCarSold(true);
  EXPECT_TRUE(offer.SecondHandCarSold());
  EXPECT_NE(CarsDB::Instance->GetCar(CarType::Nissan)->CoinPrice, 1234) << "offers are copies";
}

TEST_F(Tables, FindTheFirstRecordOfAType) {
  // A copy of the whole table, so the twin added below does not reach other tests.
  CarsDB table = *CarsDB::Instance;
  table.Cars.push_back(table.Cars[0]);
  // The twin differs from the first record in its priority, which shows which of the two GetCar
  // found.
  table.Cars.back().Priority = 99;
  EXPECT_EQ(table.GetCar(table.Cars[0].Type)->Priority, table.Cars[0].Priority);
}

}  // namespace
}  // namespace kolvar
