/*
 * Checks how a car's consumables wear down, are reset and are shared by accessors with the same
 * id. Use subtracts an amount scaled by the ratio of the repairman saved for that item, which it
 * looks up in the NecessaryInfo table built by the fixture. Fuel has no such scaling.
 */
#include <gtest/gtest.h>

#include "car/model/car_consumables.h"
#include "core/boot/necessary_info.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

class CarWear : public WorldTest {
 protected:
  // The table has three entries, so the indices 0 to 2 are valid and wear at 1, 0.7 and 0.5. It
  // must be in place before a test uses up anything.
  CarWear() {
    auto* tuning = Node::Create("Tuning")->Add<NecessaryInfo>();
    tuning->Repairmans = {{.Ratio = 1}, {.Ratio = 0.7f}, {.Ratio = 0.5f}};
    NecessaryInfo::Instance = tuning;
  }
};

TEST_F(CarWear, ACarNeverDrivenIsNew) {
  CarConsumables wear("never-driven");
  for (auto type : {ConsumablesType::Pile, ConsumablesType::Oil, ConsumablesType::BrakePad,
                    ConsumablesType::Tire, ConsumablesType::Gas})
    EXPECT_EQ(wear.Level(type).Get(), 100);
  EXPECT_EQ(wear.Oil_RepairManIndex.Get(), 0);
  EXPECT_EQ(wear.Tire_RepairManIndex.Get(), 0);
}

TEST_F(CarWear, WearIsScaledByWhoServicedTheItemAndStopsAtZero) {
  struct Case {
    ConsumablesType item;
    float level;
    int repairman;
    float use;
    float after;
  };
  // The expected level is level minus use times ratio. For the tyre that is 50 - 0.2 * 0.5 = 49.9,
  // and for the brake pad 80 - 10 * 0.7 = 73. The rounds share one car id, but each row has an
  // item of its own, so no row disturbs another.
  const Case cases[] = {
      {ConsumablesType::Oil, 0.05f, 0, 0.1f, 0},     // never below 0
      {ConsumablesType::Tire, 50, 2, 0.2f, 49.9f},   // a careful repairman halves wear
      {ConsumablesType::BrakePad, 80, 1, 10, 73},    //
      {ConsumablesType::Pile, 30, 7, 2, 28},         // a repairman the table lost wears at 1
      {ConsumablesType::Gas, 50, 0, 0.05f, 49.95f},  // fuel ignores repairmen
  };
  for (const Case& c : cases) {
    CarConsumables wear("car");
    wear.Level(c.item) = c.level;
    // RepairManIndex may return null for an item without a repairman, and then there is no index
    // to set.
    if (Saved<int>* index = wear.RepairManIndex(c.item)) *index = c.repairman;
    wear.Use(c.item, c.use);
    EXPECT_NEAR(wear.Level(c.item).Get(), c.after, 1e-4) << static_cast<int>(c.item);
  }
}

TEST_F(CarWear, FuelIgnoresEveryRepairman) {
  CarConsumables wear("car");
  wear.Pile_RepairManIndex = 2;
  wear.Oil_RepairManIndex = 2;
  wear.UseGas(10);
  // At the ratio of repairman 2 the level would be 95; the full 10 must be taken.
  EXPECT_FLOAT_EQ(wear.Gas.Get(), 90);
}

TEST_F(CarWear, AccessorsOfOneCarAgreeAndKeepNothing) {
  CarConsumables first("shared");
  CarConsumables second("shared");
  first.UseOil(20);
  // The use went through first and is read through second, so neither object may hold a level of
  // its own.
  EXPECT_FLOAT_EQ(second.Oil.Get(), 80);
  second.ResetOil();
  EXPECT_FLOAT_EQ(first.Oil.Get(), 100);
  EXPECT_FLOAT_EQ(CarConsumables("other").Oil.Get(), 100);
}

TEST_F(CarWear, ResetKeepsTheRepairman) {
  CarConsumables wear("car");
  wear.Tire_RepairManIndex = 2;
  // With ratio 0.5 this takes 20, leaving 80, so the reset has something to restore.
  wear.UseTire(40);
  wear.ResetTire();
  EXPECT_FLOAT_EQ(wear.Tire.Get(), 100);
  EXPECT_EQ(wear.Tire_RepairManIndex.Get(), 2);
}

}  // namespace
}  // namespace kolvar
