#include <set>

#include "arena/um_ai.h"
#include "arena/um_car_move.h"
#include "arena/um_core.h"
#include "arena/um_menu_scene.h"
#include "core/storage/user_data.h"
#include "core/tables/cars_db.h"
#include "engine/base/random.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

TEST(ArenaHits, DamageDependsOnWhereTheCarIsHit) {
  // Degrees between the car's nose and the point of contact, and the share of the speed taken.
  const std::pair<float, float> cases[] = {{0, 0},     {30, 0},  {50, 0},     {50.5f, 0.9f},
                                           {80, 0.9f}, {100, 0}, {100.5f, 1}, {180, 1}};
  for (auto [angle, ratio] : cases) EXPECT_EQ(UM_CarMove::DamageRatio(angle), ratio) << angle;
}

TEST(ArenaBots, TargetOnTheLeftGivesAPositiveAngle) {
  const Vec3 ahead(0, 0, 1);
  EXPECT_NEAR(UM_AI::SignedAngle(ahead, Vec3(-1, 0, 0)), 90, 1e-3);
  EXPECT_NEAR(UM_AI::SignedAngle(ahead, Vec3(1, 0, 1)), -45, 1e-3);
  EXPECT_NEAR(UM_AI::SignedAngle(Vec3(1, 0, 0), Vec3(1, 5, 0)), 0, 1e-3);
}

class ArenaTest : public CoreTest {
 protected:
  void SetUp() override {
    Boot();
    core_ = Node::Create("Arena")->Add<UM_Core>();
  }

  /// A car that has come into the fight, without a body of its own.
  UM_CarMove* Fighter(const std::string& name) {
    UM_CarMove* car = Node::Create(name)->Add<UM_CarMove>();
    core_->ActiveCars.emplace_back(car);
    return car;
  }

  UM_Core* core_ = nullptr;
};

TEST_F(ArenaTest, BotNeverPicksItselfNorTheCarItJustRammed) {
  UM_CarMove* mine = Fighter("Mine");
  UM_CarMove* other = Fighter("Other");
  UM_AI* bot = mine->GetNode()->Add<UM_AI>();
  bot->Car = mine;

  bot->FindNewTarget();
  EXPECT_EQ(bot->TargetCar.Get(), other);
  EXPECT_EQ(bot->CurrentState, UM_AI::State::GoToTarget);

  // With no third car every draw is refused, and it keeps after the one it rammed.
  bot->Init(*mine);
  mine->OnAccident.Raise(other);
  EXPECT_TRUE(bot->shotTarget);
  EXPECT_EQ(bot->TargetCar.Get(), other);

  UM_CarMove* third = Fighter("Third");
  mine->OnAccident.Raise(other);
  EXPECT_EQ(bot->TargetCar.Get(), third);
  EXPECT_FALSE(bot->shotTarget);

  // A wall changes nothing; being the last one alive stops the hunt.
  mine->OnAccident.Raise(nullptr);
  EXPECT_EQ(bot->TargetCar.Get(), third);
  core_->ActiveCars = {mine};
  bot->FindNewTarget();
  EXPECT_EQ(bot->CurrentState, UM_AI::State::FindTarget);
}

TEST_F(ArenaTest, OpponentsGetDressedCarsOfTheFightingKinds) {
  const CarsDB& table = *CarsDB::Instance;
  UM_MenuScene menu;
  UserData::SetInt("UNC_Car_0_A_Hood_Color", 77);
  UserData::SetInt("UNC_Car_0_A_Spoiler_Color", 77);
  std::set<int> cars;
  bool kept_hood_colour = false;
  for (int match = 0; match < 120; ++match) {
    Random::Seed(match);
    menu.MakeRandomCars({"a", "b", "c"});
    ASSERT_EQ(menu.CurrentNpcCarIndexes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const CarsDB::CarClass& record = table.Cars.at(menu.CurrentNpcCarIndexes[i]);
      EXPECT_NE(record.Type, CarType::Nissan);
      EXPECT_NE(record.Type, CarType::Limozin);
      EXPECT_NE(record.Type, CarType::FlyingPeykan);
      cars.insert(menu.CurrentNpcCarIndexes[i]);
      const std::string k = UM_MenuScene::GetNpcNamePP(i);
      EXPECT_LT(UserData::GetInt(k + "_MainColor"), static_cast<int>(record.Colors.size()));
      const int hood = UserData::GetInt(k + "_A_Hood", -9);
      EXPECT_GE(hood, -1);
      EXPECT_LT(hood, static_cast<int>(table.Hoods.size()));
      EXPECT_GE(UserData::GetInt(k + "_A_Sticker", -9), -1);
    }
    // The first hood is fitted in the colour it had before.
    if (UserData::GetInt("UNC_Car_0_A_Hood") == 0 && !kept_hood_colour) {
      kept_hood_colour = UserData::GetInt("UNC_Car_0_A_Hood_Color") == 77;
      EXPECT_TRUE(kept_hood_colour);
    }
  }
  EXPECT_TRUE(kept_hood_colour);
  EXPECT_GE(cars.size(), 6u);
  EXPECT_EQ(UM_MenuScene::GetNpcNamePP(12), "UNC_Car_12");
}

}  // namespace
}  // namespace kolvar
