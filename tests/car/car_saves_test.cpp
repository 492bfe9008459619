/*
 * Damages, paints and dresses a car, boots the game again, and checks that a car shown under the
 * same id comes back in the same condition. Show is used on both sides of the second Boot, and the
 * id "kept" is what links the two cars.
 */
#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/tables/cars_db.h"
#include "engine/render/material.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

using CarSaves = CoreTest;

// Builds a new car from the taxi's table record on each call. Whatever two cars have in common
// beyond that record must come from what was kept under the id.
CarMovement* Show(const std::string& id) {
  const CarsDB::CarClass& record = *CarsDB::Instance->GetCar(CarType::Samand_Taxi);
  CarMovement* car = CarMovement::Create(record);
  car->InitForGarage(id, record);
  return car;
}

TEST_F(CarSaves, DamageColourAndAccessoriesOutliveARestart) {
  Boot();
  CarMovement& car = *Show("kept");
  car.SetCurrentState(CarState::Moving);
  car.Crash(car.GetNode()->Position() + Vec3(0, 0.5f, 4), false);
  const std::vector<CarPart*> lost = car.BodyClass->AllDamagedParts();
  ASSERT_EQ(lost.size(), 2u);
  // The name is copied as text, so the comparison after the second Boot needs no pointer from
  // before it.
  const std::string hidden_main = lost[0]->GetNode()->Name();
  car.BodyClass->BuyBodyColor(2);
  car.BodyClass->BuyHood(4);
  car.BodyClass->SetAccessories(CarAccessory::Type::Hood, 4, true);
  car.BodyClass->SetAccessoryColor(CarAccessory::Type::Hood, 3);
  Step();

  Boot();
  CarBody& again = *Show("kept")->BodyClass;
  EXPECT_EQ(again.AllDamagedParts().size(), 2u);
  for (CarPart* part : again.AllDamagedParts()) EXPECT_FALSE(part->GetNode()->IsActive());
  EXPECT_EQ(again.AllDamagedParts()[0]->GetNode()->Name(), hidden_main);
  EXPECT_EQ(again.GetMaterial().front()->GetColor(Material::kMainColor),
            CarsDB::Instance->GetCar(CarType::Samand_Taxi)->Colors[2].Color);
  ASSERT_TRUE(again.CurrentHood);
  EXPECT_EQ(again.HoodCurrentColor, CarsDB::Instance->Hoods[4].Colors[3].Color);
  // The counter stands at 1 although two parts are hidden, because there was one crash.
  EXPECT_EQ(again.DropBodyPartCounter.Get(), 1);
}

}  // namespace
}  // namespace kolvar
