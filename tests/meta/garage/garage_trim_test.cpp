/*
 * Drives the garage's decorations page through its click handlers and checks what the car ends up
 * wearing. Opening a category, trying an item, choosing it and leaving are separate steps, and
 * only a chosen item outlives the last one. Two further tests tie the item grid's height and its
 * pool of cells to the length of the lists it shows.
 */
#include "car/drive/car_movement.h"
#include "car/model/car_accessory.h"
#include "car/model/car_body.h"
#include "core/tables/cars_db.h"
#include "engine/ui/rect.h"
#include "meta/garage/garage_scene.h"
#include "meta/garage/garage_ui_accessories.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

// A taxi that owns hood 2 and wears nothing, with its hood knocked off, on the decorations page.
constexpr char kOnTheTrimPage[] = R"(
  include meta/_returning_player.play
  set -CarsArrayString "#first&Pride_Taxi$"
  set -first_A_BuyedHoods "2-0,"
  set -first_Hood_IsDropped 1
  until scene Menu within 20
  until ready Garage within 5
  tap Garage
  until scene Store_Garage within 5
  wait 1.3
  tap Trim
  wait 0.3
)";

class GarageTrim : public GameTest {
 protected:
  // The script must reach Store_Garage before a test runs, because page() and body() go through
  // GarageScene::Instance.
  void SetUp() override {
    Launch();
    Play(kOnTheTrimPage);
  }

  GarageScene_UI_Accessories& page() { return *GarageScene::Instance->AccessoriesPage; }
  CarBody& body() { return *GarageScene::Instance->CurrentCar->BodyClass; }
};

TEST_F(GarageTrim, APreviewLastsOnlyWhileItsCategoryIsOpen) {
  page().OnClickHoods();
  EXPECT_TRUE(body().Hood->IsActive()) << "the lost hood is brought back to carry the preview";
  // Hood 4 is not among the owned ones, so this puts it on as a preview without choosing it.
  page().OnItemPanelClick(4);
  ASSERT_TRUE(body().CurrentHood);

  page().OnBackClick();
  EXPECT_FALSE(body().CurrentHood) << "nothing was bought or chosen";
  EXPECT_FALSE(body().Hood->IsActive()) << "the hood is still off the car";
  EXPECT_EQ(static_cast<int>(body().CurrentHoodIndex), CarLook::kNone);
}

TEST_F(GarageTrim, AnOwnedHoodTakenOffIsGoneOnceTheCategoryIsLeft) {
  page().OnClickHoods();
  page().OnItemPanelClick(2);
  // The click alone previews; this call makes owned hood 2 the car's choice, which the index then
  // shows.
  page().OnItemPanel_SelectCurrentItem(2);
  EXPECT_EQ(static_cast<int>(body().CurrentHoodIndex), 2);
  page().OnItemPanel_DeselctCurrrentItem();
  // Opening another category counts as leaving the hoods, just as the back button does.
  page().OnClickSticker();
  EXPECT_EQ(static_cast<int>(body().CurrentHoodIndex), CarLook::kNone);
  EXPECT_FALSE(body().CurrentHood);
}

TEST_F(GarageTrim, TheGridIsTallEnoughForTwoCellsARowAndOneSpare) {
  page().OnClickBodyColor();  // The taxi has six paints.
  const GS_UI_Acc_Panel& grid = *page().MyItemPanel;
  // Six paints at two a row fill three rows, and the spare makes four.
  EXPECT_FLOAT_EQ(grid.ContentRect->size.y, 4 * grid.EachSizeY);
  EXPECT_EQ(grid.CurrentButtons.size(), 6u);
}

TEST_F(GarageTrim, ThePoolOfCellsHoldsTheLongestList) {
  // A grid shows no cell for an entry past its pool, so a list that grows needs more cells.
  const CarsDB& table = *CarsDB::Instance;
  // Paints are listed per car, so the longest list is sought over each car as well as the three
  // shared tables. The match is exact: a pool with cells to spare fails too.
  size_t longest = std::max({table.Hoods.size(), table.Spoilers.size(), table.Stickers.size()});
  for (const CarsDB::CarClass& car : table.Cars) longest = std::max(longest, car.Colors.size());
  EXPECT_EQ(page().MyItemPanel->AllButtons.size(), longest);
}

}  // namespace
}  // namespace kolvar
