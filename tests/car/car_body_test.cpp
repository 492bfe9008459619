/*
 * Tests what a crash does to a car's parts and how paint and accessories are fitted and kept, for
 * the most part on cars made with ShowCar. The damage tests drop parts through SetIsDropped, Drop
 * or Crash, then read the outcome from the body's health, its damaged list and the parts' nodes.
 * The appearance tests buy or fit items and read the colours back from the body's materials.
 * Dropped parts and chosen items are saved under the id given to ShowCar, so showing the same id
 * twice tests what was kept, while different ids keep two cars apart.
 */
#include "car/car_fixture.h"
#include "core/storage/user_data.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"

namespace kolvar {
namespace {

using CarDamage = CarTest;
using CarAppearance = CarTest;

// Matches on the node's name, not on the part's type. The result is null when no droppable part
// has that name, and the tests use it without a check, so a name passed here must exist in the
// rig.
CarPart* PartNamed(CarBody& body, std::string_view name) {
  for (CarPart* part : body.AllDroppableParts()) {
    if (part->GetNode()->Name() == name) return part;
  }
  return nullptr;
}

// Keeps the order of the list it is given, so a comparison with its result also tests the order in
// which the body reports its parts.
std::vector<std::string> Names(const std::vector<CarPart*>& parts) {
  std::vector<std::string> names;
  for (CarPart* part : parts) names.push_back(part->GetNode()->Name());
  return names;
}

/// In front of the car and a little to its right, as a car on display stands.
constexpr Vec3 kAheadRight{0.6f, 0.5f, 6};

// The health formula and the crash tests count on eight main and six sub parts, so each record of
// the table is held to the same rig. The record's name is attached to each check to tell which
// model broke it.
TEST_F(CarDamage, EveryModelHasTheWholeRig) {
  for (const CarsDB::CarClass& record : CarsDB::Instance->Cars) {
    CarMovement* car = ShowCar("rig", record.Type);
    CarBody& body = *car->BodyClass;
    EXPECT_EQ(body.DroppableParts_Main.size(), 8u) << record.Name;
    EXPECT_EQ(body.DroppableParts_Sub.size(), 6u) << record.Name;
    ASSERT_EQ(body.Wheels.size(), 4u) << record.Name;
    // The rear pair comes first and lies below the wheels' origin; the front pair has y < 0.
    for (int i = 0; i < 4; ++i) {
      // With the wheels' origin as zero, indices 0 and 1 must have y of zero or more and indices 2
      // and 3 a negative y. A model whose pairs are swapped fails here even though it has four
      // wheels.
      const Vec3 at = body.Wheels[i]->LocalPosition();
      EXPECT_LT(at.z, 0) << record.Name << " wheel " << i;
      EXPECT_EQ(at.y < 0, i >= 2) << record.Name << " wheel " << i;
    }
    EXPECT_FLOAT_EQ(body.GetBodyHealth(), 1) << record.Name;
    // Each car is removed and a frame run before the next is made, so the models do not pile up in
    // one world.
    car->GetNode()->Destroy();
    Step();
  }
}

// Builds a rig from a bare model by running the four tools in this order. The totals follow from
// the lists: four fenders, two bumpers, the hood and the trunk door make eight main parts, and two
// mirrors and four lights make six sub parts.
TEST_F(CarDamage, TheRigToolsMakeACarOfAModelWhosePiecesOnlyHaveNames) {
  Node* raw = Build("{'name': 'Raw', 'model': 'cars/renu_pk'}");
  CarBody& body = *raw->Add<CarBody>();
  body.InitCarParts();
  body.AddRigidbodyAndCollider();
  body.MakeParentOfHoodSpoiler();
  body.CheckTypesByName();

  EXPECT_EQ(raw->Name(), "Car_Entity");
  ASSERT_TRUE(body.Base);
  // The tools put a new base above the model: the model's node becomes its child, and the
  // CarMovement sits on the base and points back to this body.
  EXPECT_EQ(raw->Parent(), body.Base.Get());
  EXPECT_EQ(body.Base->Get<CarMovement>()->BodyClass.Get(), &body);
  EXPECT_EQ(body.Fenders.size(), 4u);
  EXPECT_EQ(body.Bumpers.size(), 2u);
  EXPECT_EQ(body.Lights.size(), 4u);
  EXPECT_EQ(body.Mirrors.size(), 2u);
  EXPECT_EQ(body.Wheels.size(), 4u);
  EXPECT_TRUE(body.Hood && body.TrunkDoor);
  ASSERT_TRUE(body.NumberPlate_F && body.NumberPlate_B);
  EXPECT_EQ(body.NumberPlate_F->Parent()->Name(), "Bumper_F");
  EXPECT_EQ(body.DroppableParts_Main.size(), 8u);
  EXPECT_EQ(body.DroppableParts_Sub.size(), 6u);
  // The order within the lists matters too: the four fenders fill indices 0 to 3, so the first
  // bumper is at 4, and the mirrors come before the lights.
  EXPECT_EQ(body.DroppableParts_Main[4]->MyType, CarPart::Type::Bumper);
  EXPECT_EQ(body.DroppableParts_Sub[0]->MyType, CarPart::Type::Mirror);
  for (CarPart* part : body.AllDroppableParts())
    EXPECT_EQ(part->GetNode()->Layer(), Layers::Index("Part")) << part->GetNode()->Name();
  EXPECT_TRUE(body.ParentOfHood && body.ParentOfSpoiler);
  EXPECT_EQ(body.GetFreeBodyPart(body.Hood->Position()), body.Hood.Get());
}

TEST_F(CarDamage, HealthWeighsEachMainPartAsAllSubPartsTogether) {
  CarBody& body = *ShowCar("health")->BodyClass;
  for (const char* name : {"Fender_FR", "Fender_FL", "Fender_BR", "Fender_BL", "Hood"})
    PartNamed(body, name)->SetIsDropped(true);
  for (const char* name : {"Mirror_R", "Light_FR", "Light_BL"})
    PartNamed(body, name)->SetIsDropped(true);
  // Three of eight main parts and three of six sub parts are left: (3 + 0.5) / 9.
  EXPECT_NEAR(body.GetBodyHealth(), 3.5f / 9, 1e-6);
  // Main parts are listed before sub parts, each in rig order. The order of dropping does not
  // show: Light_FR precedes Light_BL because the rig has them so.
  EXPECT_EQ(Names(body.AllDamagedParts()),
            (std::vector<std::string>{"Fender_FR", "Fender_FL", "Fender_BR", "Fender_BL", "Hood",
                                      "Mirror_R", "Light_FR", "Light_BL"}));
  for (CarPart* part : body.AllDroppableParts()) part->SetIsDropped(true);
  EXPECT_FLOAT_EQ(body.GetBodyHealth(), 0);
}

// Crashes 1, 4 and 7 each cost two parts and the ones between cost none, which gives 2, 2, 2, 4,
// 4, 4, 6. The saved counter runs in threes, so after seven crashes it stands at 1.
TEST_F(CarDamage, TheFirstOfEveryThreeCrashesKnocksOffTheNearestParts) {
  CarMovement& car = *ShowCar("crashes");
  CarBody& body = *car.BodyClass;
  std::vector<size_t> damaged;
  for (int crash = 1; crash <= 7; ++crash) {
    // A car already in the Crash state does not accept another crash, so it is set moving again
    // before each one.
    car.SetCurrentState(CarState::Moving);
    car.Crash(kAheadRight, false);
    damaged.push_back(body.AllDamagedParts().size());
    if (crash == 1) {
      // One main and one sub part go at a time, here the two nearest to a point ahead and to the
      // right.
      EXPECT_EQ(Names(body.AllDamagedParts()), (std::vector<std::string>{"Bumper_F", "Light_FR"}));
    }
  }
  EXPECT_EQ(damaged, (std::vector<size_t>{2, 2, 2, 4, 4, 4, 6}));
  EXPECT_EQ(UserData::GetInt("crashes_DBPCounter"), 1);
}

// The first crash drops parts and the second does not. If repairing reset the counter, the third
// would count as a first one and drop parts again; the empty list shows that it does not.
TEST_F(CarDamage, TheCrashCounterOutlivesRepairs) {
  CarMovement& car = *ShowCar("counted");
  CarBody& body = *car.BodyClass;
  car.Crash(kAheadRight, false);
  car.SetCurrentState(CarState::Moving);
  car.Crash(kAheadRight, false);
  for (CarPart* part : body.AllDamagedParts()) part->Repair();
  car.SetCurrentState(CarState::Moving);
  car.Crash(kAheadRight, false);
  EXPECT_TRUE(body.AllDamagedParts().empty());
}

TEST_F(CarDamage, ADroppedPartFliesLooseAndARepairPutsItBack) {
  CarMovement& car = *ShowCar("loose");
  CarBody& body = *car.BodyClass;
  CarPart& hood = *PartNamed(body, "Hood");
  Node& node = *hood.GetNode();
  // The parent and the local pose are noted before the drop, because a dropped part leaves the
  // car's hierarchy and the repair has to restore all three.
  Node* parent = node.Parent();
  const Vec3 rest = node.LocalPosition();
  const Quat rest_turn = node.LocalRotation();

  // A crash at standstill still detaches the part, which then falls.
  hood.Drop(car.GetNode()->Position(), 0);
  EXPECT_TRUE(hood.IsDropped());
  EXPECT_FALSE(node.IsInside(car.GetNode()));
  EXPECT_EQ(node.Layer(), Layers::Index("DroppedPart"));
  EXPECT_FALSE(hood.MyRigidBody->kinematic);
  const float height = node.Position().y;
  Step(30);
  EXPECT_LT(node.Position().y, height);

  hood.Repair();
  EXPECT_FALSE(hood.IsDropped());
  EXPECT_EQ(node.Parent(), parent);
  EXPECT_EQ(node.Layer(), Layers::Index("Part"));
  EXPECT_TRUE(hood.MyRigidBody->kinematic);
  EXPECT_LT(glm::distance(node.LocalPosition(), rest), 1e-5f);
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_GT(std::abs(glm::dot(node.LocalRotation(), rest_turn)), 1 - 1e-6f);
  EXPECT_TRUE(node.IsActive());
}

// The drop is saved under the id, and the next car shown with that id starts with the part hidden.
// InitForMiniGame with the same id leaves the part's node active.
TEST_F(CarDamage, PartsDroppedEarlierAreHiddenExceptInTheArena) {
  ShowCar("earlier")->BodyClass->DroppableParts_Main[0]->SetIsDropped(true);
  Step();
  EXPECT_FALSE(ShowCar("earlier")->BodyClass->DroppableParts_Main[0]->GetNode()->IsActive());
  CarMovement* arena = CarMovement::Create(Record(CarType::Peykan_Taxi));
  arena->InitForMiniGame("earlier", Record(CarType::Peykan_Taxi));
  EXPECT_TRUE(arena->BodyClass->DroppableParts_Main[0]->GetNode()->IsActive());
}

// Half a second is 30 frames, so a sample is taken at the end of each half swing. The glow goes
// from 0.2 up to 1 once, then back to 0.2, and from there swings between 0.8 and 0.2.
TEST_F(CarDamage, TheHighlightRisesOnceThenSwings) {
  CarPart& part = *ShowCar("glow")->BodyClass->DroppableParts_Main[0];
  const auto glow = [&] { return part.Renderers[0]->SharedMaterial()->GetFloat("_GlowRange"); };
  part.GoDance(0.5f);
  EXPECT_FLOAT_EQ(glow(), 0.2f);
  std::vector<float> peaks;
  for (int frame = 1; frame <= 4 * 30; ++frame) {
    Step();
    if (frame % 30 == 0) peaks.push_back(glow());
  }
  EXPECT_THAT(peaks, testing::Pointwise(testing::FloatNear(0.02f),
                                        std::vector<float>{1, 0.2f, 0.8f, 0.2f}));
  part.EndDance();
  EXPECT_FLOAT_EQ(glow(), 0);
}

// The first material of the list carries the body paint; a fitted hood's material is found at the
// back of the same list.
Color PaintOf(CarBody& body) { return body.GetMaterial().front()->GetColor(Material::kMainColor); }

// Both cars use one model, so a colour written to a material they share would show on the second
// car as well. The second must keep colour 0 while the first wears colour 3.
TEST_F(CarAppearance, TwoCarsOfOneModelKeepTheirOwnColours) {
  CarBody& first = *ShowCar("first")->BodyClass;
  CarBody& second = *ShowCar("second")->BodyClass;
  first.BuyBodyColor(3);
  const auto& colors = Record(CarType::Peykan_Taxi).Colors;
  EXPECT_EQ(PaintOf(first), colors[3].Color);
  EXPECT_EQ(PaintOf(second), colors[0].Color);
  first.SetTexture(99);  // not one of the record's: ignored
  EXPECT_EQ(PaintOf(first), colors[3].Color);
}

TEST_F(CarAppearance, AHoodRidesOnTheHoodPieceAndTakesItsColour) {
  CarBody& body = *ShowCar("hooded")->BodyClass;
  body.BuyHood(3);
  body.SetAccessories(CarAccessory::Type::Hood, 3, true);
  ASSERT_TRUE(body.CurrentHood);
  EXPECT_TRUE(body.CurrentHood->GetNode()->IsInside(body.Hood));

  body.SetAccessoryColor(CarAccessory::Type::Hood, 9);  // the hood has six colours
  // An index outside the item's colours changes nothing: the saved index stays 0 and the hood
  // keeps its first colour.
  EXPECT_EQ(body.CurrentHoodColorIndex.Get(), 0);
  EXPECT_EQ(body.HoodCurrentColor, CarsDB::Instance->Hoods[3].Colors[0].Color);
  body.SetAccessoryColor(CarAccessory::Type::Hood, 2);
  EXPECT_EQ(body.GetMaterial().back()->GetColor(Material::kMainColor),
            CarsDB::Instance->Hoods[3].Colors[2].Color);

  // When the hood is knocked off, the ornament goes with it.
  PartNamed(body, "Hood")->Drop(body.GetNode()->Position(), 0.5f);
  // The ornament hangs under the hood piece, not under the body. It therefore stays inside the
  // hood while no longer being inside the car's node.
  EXPECT_TRUE(body.CurrentHood->GetNode()->IsInside(body.Hood));
  EXPECT_FALSE(body.CurrentHood->GetNode()->IsInside(body.GetNode()));
}

// The last argument decides whether the choice is saved. With false the spoiler leaves the car but
// the saved index stays 2, as for a preview; with true the index becomes kNone as well.
TEST_F(CarAppearance, RemovingASpoilerSavesOnlyWhenAsked) {
  CarBody& body = *ShowCar("spoiled")->BodyClass;
  body.SetAccessories(CarAccessory::Type::Spoiler, 2, true);
  Ref<Node> fitted = body.CurrentSpoiler->GetNode();
  body.SetAccessories(CarAccessory::Type::Spoiler, CarLook::kNone, false);
  EXPECT_EQ(body.CurrentSpoilerIndex.Get(), 2);
  EXPECT_FALSE(body.CurrentSpoiler);
  Step();
  // The Ref reads as empty once its node is destroyed, which is checked after a frame has run.
  EXPECT_FALSE(fitted);
  body.SetAccessories(CarAccessory::Type::Spoiler, CarLook::kNone, true);
  EXPECT_EQ(body.CurrentSpoilerIndex.Get(), CarLook::kNone);
}

// The second car with the same id is built from the saves alone. The spoiler is bought but not
// fitted by a call here, and it still appears on the second car, since buying also chooses it.
TEST_F(CarAppearance, TheSetUpShowsWhatIsSavedAndClearsAStickerThatIsNot) {
  CarBody& first = *ShowCar("dressed")->BodyClass;
  EXPECT_FALSE(first.GetMaterial().front()->GetTexture("_Sticker"));
  first.BuySticker(4);
  first.SetAccessories(CarAccessory::Type::Sticker, 4, true);
  first.BuySpoiler(5);
  first.SetAccessoryColor(CarAccessory::Type::Spoiler, 1);

  CarBody& again = *ShowCar("dressed")->BodyClass;
  EXPECT_EQ(again.GetMaterial().front()->GetTexture("_Sticker"),
            CarsDB::Instance->Stickers[4].Colors[0].Texture);
  ASSERT_TRUE(again.CurrentSpoiler);
  EXPECT_EQ(again.SpoilerCurrentColor, CarsDB::Instance->Spoilers[5].Colors[1].Color);
  EXPECT_FALSE(again.CurrentHood);
}

TEST_F(CarAppearance, EveryCarAndItemOfTheTableHasItsPicture) {
  const CarsDB& table = *CarsDB::Instance;
  std::vector<std::string> missing;
  // Gathers what is missing instead of failing at once, so one run names every gap. An entry
  // counts as missing if its reference is empty or if no texture exists under its name.
  const auto need = [&](const auto& asset, const std::string& what) {
    if (!asset || !Texture::Exists(asset.Name())) missing.push_back(what);
  };
  for (const CarsDB::CarClass& car : table.Cars) {
    need(car.Avatar, car.Name);
    for (const auto& color : car.Colors) need(color.Icon, car.Name + " colour");
  }
  for (const auto* list : {&table.Hoods, &table.Spoilers, &table.Stickers}) {
    for (const CarsDB::CarAccessoryData& item : *list) {
      need(item.Sprite, item.Name);
      for (const auto& color : item.Colors) need(color.Sprite, item.Name + " colour");
    }
  }
  for (const CarsDB::CarAccessoryData& sticker : table.Stickers)
    need(sticker.Colors.at(0).Texture, sticker.Name + " picture");
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace kolvar
