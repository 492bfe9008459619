/*
 * Checks how the player's profile is stored under user-prefixed keys and how it is repaired when
 * read back. Most tests put raw values into Prefs, call Boot to load the profile from them, and
 * compare what PlayerInfo holds with what it stores again. A second Boot within a test stands for
 * the player's next start.
 */
#include <gmock/gmock.h>

#include <regex>

#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "core/tables/drivers_db.h"
#include "engine/platform/prefs.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

using Profile = CoreTest;
using testing::ElementsAre;
using testing::Field;

TEST_F(Profile, KeepsEachValueUnderTheUsersName) {
  UserData::SetInt("Coin", 5);
  EXPECT_EQ(Prefs::GetInt("-Coin"), 5);

  // The key is the user's name, a dash and the value's name. Before a user is loaded the name is
  // empty, hence "-Coin" above and "a-Coin" here.
  UserData::LoadUser("a");
  UserData::SetInt("Coin", 7);
  EXPECT_EQ(Prefs::GetInt("a-Coin"), 7);
  EXPECT_EQ(UserData::GetInt("Coin"), 7);
  EXPECT_EQ(Prefs::GetString("UD-UserName"), "a");
}

TEST_F(Profile, ReadsOnlyAStoredOneAsTrue) {
  UserData::SetBool("Flag", true);
  EXPECT_EQ(Prefs::GetInt("-Flag"), 1);
  Prefs::SetInt("-Flag", 2);
  // The default of true serves only a missing key; a stored 2 is present but is not 1, so it reads
  // as false.
  EXPECT_FALSE(UserData::GetBool("Flag", true));
  EXPECT_TRUE(UserData::GetBool("Absent", true));
  EXPECT_FALSE(UserData::HasKey("Absent"));
}

TEST_F(Profile, GivesANewPlayerAFirstTaxi) {
  Boot();
  const PlayerInfo& profile = *PlayerInfo::Instance;
  ASSERT_EQ(profile.Cars.size(), 1u);
  EXPECT_EQ(profile.Cars[0].Type, CarType::Pride_Taxi);
  EXPECT_EQ(Prefs::GetString("-CarsArrayString"), "#" + profile.Cars[0].UniqueId + "&Pride_Taxi$");
  EXPECT_EQ(profile.StartGameCount, 1);
  EXPECT_EQ(profile.CurrentCar, 0);

  // The second start finds the stored taxi, so the start count rises but no second car is given.
  Boot();
  EXPECT_EQ(PlayerInfo::Instance->StartGameCount, 2);
  EXPECT_EQ(PlayerInfo::Instance->Cars.size(), 1u);
}

TEST_F(Profile, LoadsTheCarsItCanReadAndSavesThemTidily) {
  // Entries have the form #id&Type$. The empty ones, the unknown type Spaceship and the one
  // without separators are dropped, which leaves three cars.
  Prefs::SetString("-CarsArrayString", "$$#a&BMW_X6$$#b&L90$#c&Spaceship$nonsense$#&Nissan$");
  Boot();
  // An entry without an id is kept, and given one.
  const auto& cars = PlayerInfo::Instance->Cars;
  ASSERT_THAT(cars, ElementsAre(Field(&PlayerInfo::CarData::UniqueId, "a"),
                                Field(&PlayerInfo::CarData::UniqueId, "b"),
                                Field(&PlayerInfo::CarData::Type, CarType::Nissan)));
  EXPECT_EQ(cars[1].Type, CarType::L90);
  EXPECT_FALSE(cars[2].UniqueId.empty());

  PlayerInfo::Instance->SaveCars();
  EXPECT_EQ(Prefs::GetString("-CarsArrayString"),
            "#a&BMW_X6$#b&L90$#" + cars[2].UniqueId + "&Nissan$");
}

TEST_F(Profile, SelectsTheNewestCarForAnIndexOutsideTheList) {
  // A new player owns one car, so index 9 falls back to index 0.
  Prefs::SetInt("-CurrentCar", 9);
  Boot();
  PlayerInfo& profile = *PlayerInfo::Instance;
  EXPECT_EQ(&profile.GetCurrentCarData(), &profile.Cars[0]);

  profile.BuyCar(CarType::Samand_Taxi);
  EXPECT_EQ(profile.CurrentCar, 1);
  EXPECT_THAT(Prefs::GetString("-CarsArrayString"), testing::EndsWith("&Samand_Taxi$"));
  EXPECT_EQ(profile.CurrentTopCarPriority,
            CarsDB::Instance->GetCar(CarType::Samand_Taxi)->Priority);

  // Two cars make 0 and 1 the valid indexes; these three lie outside, and the newest car, 1, stays
  // selected.
  for (const int asked : {-1, 2, 5}) {
    profile.SetCurrentCar(asked);
    EXPECT_EQ(profile.CurrentCar, 1) << asked;
  }
  profile.SetCurrentCar(0);
  EXPECT_EQ(profile.CurrentCar, 0);
}

TEST_F(Profile, KeepsTheSecondHandOffersId) {
  Boot();
  PlayerInfo::Instance->BuySecondHandCar(CarType::L90, "offer_7");
  EXPECT_EQ(PlayerInfo::Instance->GetCurrentCarData().UniqueId, "offer_7");
}

TEST_F(Profile, MakesIdsOfTicksLettersAndANumber) {
  // The range A to w also takes in the six signs between Z and a, such as the underscore.
  const std::regex form(R"(\d{13}_[A-w]{5}_\d{4})");
  for (int i = 0; i < 50; ++i) {
    const std::string id = PlayerInfo::GetUniqueRandomNumber();
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    // These three characters separate the parts of the saved car list, so an id containing one
    // would break its own entry.
    EXPECT_EQ(id.find_first_of("#&$"), std::string::npos) << id;
    const int number = std::stoi(id.substr(id.size() - 4));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
  }
}

TEST_F(Profile, ReplacesADriverWhoCannotBeChosen) {
  const auto& drivers = DriversDB::Instance->Drivers;
  // If no driver were hidden, the search would give the size of the list, which the next check
  // refuses.
  const int hidden = static_cast<int>(
      std::ranges::find(drivers, true, &DriversDB::DriverClass::NotAvailbleInStore) -
      drivers.begin());
  ASSERT_LT(hidden, std::ssize(drivers));
  // A hidden driver and the index just past the end are both replaced by driver 0, while 2 is a
  // valid choice and stays.
  for (const int stored : {hidden, static_cast<int>(drivers.size()), 2}) {
    Prefs::SetInt("-CurrentDriver", stored);
    Boot();
    EXPECT_EQ(PlayerInfo::Instance->CurrentDriver, stored == 2 ? 2 : 0) << stored;
  }
}

TEST_F(Profile, RemembersTheVersionThatWasRated) {
  Boot();
  PlayerInfo& profile = *PlayerInfo::Instance;
  EXPECT_FALSE(profile.IsRated());
  profile.SetIsRated();
  EXPECT_TRUE(profile.IsRated());
  EXPECT_TRUE(profile.IsRatedOnCurrentVersion());
  // A rating given to another version still counts as rated, but not for the current one.
  Prefs::SetString("-IsRated", "0.1");
  EXPECT_TRUE(profile.IsRated());
  EXPECT_FALSE(profile.IsRatedOnCurrentVersion());
}

}  // namespace
}  // namespace kolvar
