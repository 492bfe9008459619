/*
 * Checks the road's registry of named areas and typed sections, and the overlap rule for gaps.
 * Tests fill the registry by hand, then ask it for the last end, a free place or the section in a
 * range. Sections are scanned in list order, so the order in which a test adds them is part of its
 * case.
 */
#include "run/world/x_buffer.h"

#include "run/world/gap.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;

class RoadRegistryTest : public WorldTest {
 protected:
  RoadRegistryTest() : road_(*Build("{'name': 'Road', 'xBuffer': {}}")->Get<xBuffer>()) {}

  void AddSection(SectionType type, float start, float end) {
    auto section = std::make_shared<RoadSection>();
    section->Type = type;
    section->Start = start;
    section->End = end;
    road_.Sections.push_back(section);
  }

  std::vector<SectionType> Types() const {
    std::vector<SectionType> types;
    for (const auto& section : road_.Sections) types.push_back(section->Type);
    return types;
  }

  xBuffer& road_;
};

TEST(GapTest, ClosedRangesOverlapEvenWhenTheyOnlyTouch) {
  // The last two arguments are a start and a length, so this gap runs from 10 to 15, both ends
  // included.
  EXPECT_TRUE(EnvironmentGap::IsInGap(0, 10, 10, 5));
  EXPECT_TRUE(EnvironmentGap::IsInGap(15, 20, 10, 5));
  EXPECT_TRUE(EnvironmentGap::IsInGap(0, 30, 10, 5));  // Covers the gap whole.
  EXPECT_TRUE(EnvironmentGap::IsInGap(11, 12, 10, 5));
  EXPECT_FALSE(EnvironmentGap::IsInGap(0, 9.9f, 10, 5));
  EXPECT_FALSE(EnvironmentGap::IsInGap(15.1f, 20, 10, 5));
  EXPECT_EQ((EnvironmentGap{8, 15.2f}).ToString(), "Starts at 8, ends at 23.2");
}

TEST_F(RoadRegistryTest, TheLastEndIsAtLeastThirtyAndStepsPastACrossroad) {
  EXPECT_EQ(road_.GetLastEnd(), 30);
  road_.AddArea("1Car", 0, 12, false);
  road_.AddArea("2Hole", 70, 80, true);
  EXPECT_EQ(road_.GetLastEnd(), 80);

  AddSection(SectionType::CrossRoad, 85, 95);
  EXPECT_EQ(road_.GetLastEnd(), 80) << "80 is not above 85 - 5";
  // Now 80 lies above 84 - 5 = 79, so the answer moves to 5 past the crossroad's end: 95 + 5 =
  // 100.
  road_.Sections.back()->Start = 84;
  EXPECT_EQ(road_.GetLastEnd(), 100);

  road_.RemoveArea("2Hole");
  // Removing an unknown name does nothing. What remains is the area that ends at 12, and the floor
  // of 30 wins.
  road_.RemoveArea("nothing");
  EXPECT_EQ(road_.GetLastEnd(), 30);
}

TEST_F(RoadRegistryTest, ANameIsRegisteredOnce) {
  road_.AddArea("7Barrel", 10, 11, false);
  road_.AddArea("7Barrel", 40, 50, false);
  EXPECT_THAT(TakeErrors(), ElementsAre("The road already has an area called 7Barrel"));
  EXPECT_EQ(road_.Bs.at("7Barrel").End, 11);
}

TEST_F(RoadRegistryTest, APlaceIsPushedPastCrossroadsInListOrder) {
  AddSection(SectionType::CrossRoad, 100, 120);
  AddSection(SectionType::NoHorn, 105, 140);  // Only crossroads push.
  AddSection(SectionType::CrossRoad, 118, 140);
  // The first crossroad pushes 110 to 120 + 5 = 125. That falls between 113 and 140, the reach of
  // the later one, which pushes it on to 140 + 5 = 145.
  EXPECT_EQ(road_.CheckForCrossRoad(110), 145);
  EXPECT_EQ(road_.CheckForCrossRoad(120), 145) << "the first's end is outside it";
  EXPECT_EQ(road_.CheckForCrossRoad(95), 95) << "start - 5 is outside it";
  EXPECT_EQ(road_.CheckForCrossRoad(96), 145);

  std::swap(road_.Sections.front(), road_.Sections.back());
  EXPECT_EQ(road_.CheckForCrossRoad(110), 125)
      << "a crossroad earlier in the list is not seen again";
}

TEST_F(RoadRegistryTest, RuleSectionsGiveWayToCrossroadsAndToLaterSections) {
  AddSection(SectionType::NoStop, 0, 40);
  AddSection(SectionType::NoHorn, 30, 60);  // Overlaps the first, which goes.
  AddSection(SectionType::CrossRoad, 100, 120);
  AddSection(SectionType::NoHorn, 120, 130);  // Touches the crossroad's end.
  AddSection(SectionType::NoStop, 200, 240);
  road_.ReArenge();
  EXPECT_THAT(Types(),
              ElementsAre(SectionType::NoHorn, SectionType::CrossRoad, SectionType::NoStop));
  // Two NoHorn sections were added; the start tells that the one at 30 survived, not the one
  // touching the crossroad.
  EXPECT_EQ(road_.Sections[0]->Start, 30);
}

TEST_F(RoadRegistryTest, TheSectionInAGapIsTheFirstThatOverlapsIt) {
  AddSection(SectionType::NoStop, 0, 40);
  AddSection(SectionType::CrossRoad, 50, 60);
  // Here the arguments are a start and an end, unlike IsInGap. The range 41 to 49 fits between the
  // two sections, and finding none gives null.
  EXPECT_EQ(road_.GetSectionInGap(41, 49), nullptr);
  EXPECT_EQ(road_.GetSectionInGap(45, 55)->Type, SectionType::CrossRoad);
  // Touches the first section at 40 and overlaps the second; the earlier in the list is returned.
  EXPECT_EQ(road_.GetSectionInGap(40, 55)->Type, SectionType::NoStop);
}

}  // namespace
}  // namespace kolvar
