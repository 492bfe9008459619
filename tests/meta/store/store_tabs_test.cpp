/*
 * Checks two static helpers of the store's tabs, one turning an audio item's price into whole
 * coins and one choosing and ordering the cars on show. Both work on records built in the tests,
 * with no game launched.
 */
#include <gmock/gmock.h>

#include "meta/store/store_tab_audios.h"
#include "meta/store/store_tab_car_shop.h"

namespace kolvar {
namespace {

TEST(StoreTabs, AudioPricesAreWholeCoinsRoundedHalfToEven) {
  // 2.5 going down and 3.5 going up sets rounding to even apart from rounding halves up; 2999.6
  // rules out plain truncation.
  const std::vector<std::pair<float, int>> cases = {
      {2.5f, 2}, {3.5f, 4}, {0.0f, 0}, {2999.6f, 3000}, {4500.0f, 4500}};
  for (const auto& [price, shown] : cases) {
    AudioDB::MusicItem item;
    item.Price = price;
    EXPECT_EQ(StoreTab_Audios::PriceOf(item), shown) << "for " << price;
  }
}

TEST(StoreTabs, TheShowroomOffersOnlyStoreCarsInOrderOfPriority) {
  const auto car = [](CarType type, int priority, bool hidden) {
    CarsDB::CarClass record;
    record.Type = type;
    record.Priority = priority;
    record.NotAvailbleInStore = hidden;
    return record;
  };
  // The rows are out of order on purpose of the check: priorities 5, 0 and 3 must come out as 0,
  // 3, 5, and the hidden car must be missing.
  const std::vector<CarsDB::CarClass> table = {
      car(CarType::Samand_Taxi, 5, false), car(CarType::FlyingPeykan, 11, true),
      car(CarType::Pride_Taxi, 0, false), car(CarType::Nissan, 3, false)};
  std::vector<CarType> offered;
  for (const CarsDB::CarClass& record : StoreTab_CarShop::CarsOnOffer(table)) {
    offered.push_back(record.Type);
  }
  EXPECT_THAT(offered,
              testing::ElementsAre(CarType::Pride_Taxi, CarType::Nissan, CarType::Samand_Taxi));
}

}  // namespace
}  // namespace kolvar
