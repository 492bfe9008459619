/*
 * Checks how three quest slots and one daily quest are filled from designer lists, fed by game
 * events, saved and replaced. A quest takes progress from the hooks that match its type; reaching
 * the target raises OnQuestDone, but the slot keeps the finished quest until MakeNewQuests draws
 * another. Positions and progress are kept in the prefs, as q0 and qv0 for slot 0, so a test that
 * starts from a save writes them before Make. The last test leaves the small made-up lists and
 * walks through the game's own content.
 */
#include <gmock/gmock.h>

#include "core/quests/quest_manager.h"
#include "core/quests/quest_settings.h"
#include "engine/base/format.h"
#include "engine/platform/prefs.h"
#include "support/core_test.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;

/// A quest engine on a designer list of its own.
class Quests : public WorldTest {
 protected:
  /// `quests` and `daily` are JSON lists of quests; `more` adds fields to the engine.
  QuestManager& Make(std::string_view quests,
                     std::string_view daily = "[{'type': 'Horn', 'param': [2]}]",
                     std::string_view more = "") {
    // Format reads this text, so a doubled brace yields one brace and a single {} takes an
    // argument; a description's {{0}} thus arrives as {0}. `more` lands straight after the daily
    // list and must start with a comma.
    Build(Format(R"({{'name': 'Quests',
      'QuestManager': {{'settings': 'Texts', 'translator': 'Texts', 'quests': {}, 'DailyQuests': {}{}}},
      'children': [{{'name': 'Texts',
        'QuestSettings': {{'isOneGameRoundQuest': ['CoverDistanceOneGame', 'HornOneGame'],
                           'IsNotAvailable': ['Jump'],
                           'descText': {{'CoverDistance': 'drive {{0}} m', 'HornForSpecificCar': 'honk {{0}} at {{1}}',
                                         'GoMoreThanXSpeed': '{{0}} m above {{1}}', 'CrashBetween': '{{0}}: {{1}}-{{2}}',
                                         'Horn': 'honk {{0,4}} ({{0:N0}})'}},
                           'toGoText': {{'CoverDistance': '{{0}} m to go'}}}},
        'QuestTextTranslator': {{'npcCarName': ['pride', 'peugeot']}}}}]}})",
                 quests, daily, more));
    Step();
    return *QuestManager::Instance;
  }

  static std::vector<int> Slots(QuestManager& engine) {
    return {engine.currentQuestIndexes.begin(), engine.currentQuestIndexes.end()};
  }
};

// Position 3 is the one-run twin of 0 and position 4 is a purchase, so after the first three, 5 is
// the next that can be drawn while slot 0 is unfinished.
constexpr char kSix[] = R"([{'type': 'CoverDistance', 'param': [100], 'xp': 10},
  {'type': 'Horn', 'param': [2], 'xp': 20, 'rewardCoins': 5},
  {'type': 'NearMiss', 'param': [1]},
  {'type': 'CoverDistanceOneGame', 'param': [50]},
  {'type': 'BuySomething', 'param': [100]},
  {'type': 'Crash', 'param': [3]}])";

TEST_F(Quests, RepeatTheListWithGrowingTargets) {
  // The list is laid out four times. Lap 0 is left as written, and lap k multiplies by k times the
  // step, up to the maximum. The target 7 becomes 7 x 1.5 = 10.5, cut to 10, then 7 x 3 = 21, and
  // in the last lap 4.5 is held at 3, so 21 again. The xp of 10 goes by 2, 4 and 6 held at 5.
  QuestManager& engine = Make(
      "[{'type': 'CoverDistance', 'param': [7, 4], 'xp': 10}, {'type': 'HornOneGame', 'param': "
      "[4]}]",
      "[{'type': 'Horn', 'param': [2]}]",
      ", 'repeatQuestsTimes': 4, 'paramsMultiply': 1.5, 'paramsMaxMultiply': 3, "
      "'singleRoundParamsMultiply': 0.5, 'singleRoundMaxMultiply': 1, 'scoreMultiply': 2, "
      "'scoreMaxMultiply': 5");
  std::vector<int> targets, one_run_targets, xp;
  // Each lap holds two quests: even positions are the distance quest, odd ones the one-run quest.
  // Only the target grows, not the second parameter.
  for (size_t i = 0; i < engine.realQuests.size(); i += 2) {
    targets.push_back(engine.realQuests[i].Target());
    xp.push_back(engine.realQuests[i].xp);
    one_run_targets.push_back(engine.realQuests[i + 1].Target());
    EXPECT_EQ(engine.realQuests[i].param[1], 4);
  }
  EXPECT_THAT(targets, ElementsAre(7, 10, 21, 21));
  // One-run targets have factors of their own, which may also shrink them: 4 x 0.5 = 2 in the
  // second lap, then 4 x 1.
  EXPECT_THAT(one_run_targets, ElementsAre(4, 2, 4, 4));
  EXPECT_THAT(xp, ElementsAre(10, 20, 40, 50));
}

TEST_F(Quests, StartNewPlayersAtTheTopAndDrawOnFromThere) {
  QuestManager& engine = Make(kSix);
  EXPECT_THAT(Slots(engine), ElementsAre(0, 1, 2));
  EXPECT_EQ(engine.currentDailyQuestIndex, 0);

  engine.NearMiss();  // Finishes slot 2; the next free position, 3, is of slot 0's family.
  engine.MakeNewQuests();
  EXPECT_THAT(Slots(engine), ElementsAre(0, 1, 5))
      << "skips 3 (a twin of slot 0) and 4 (a purchase)";
  EXPECT_EQ(Prefs::GetInt("q2"), 5);
  EXPECT_EQ(engine.Item(2).progress, 0);
}

TEST_F(Quests, RaiseTheEventOnceAndStoreTheProgressCapped) {
  QuestManager& engine = Make(kSix);
  std::vector<QuestType> done;
  engine.OnQuestDone.Add(&engine, [&](const Quest& quest) { done.push_back(quest.type); });

  // The second call passes the target of 100 and stops at 120; the third adds nothing, because the
  // quest is finished.
  engine.DistanceCovered(60, false, false, 10);
  engine.DistanceCovered(60, false, false, 10);
  engine.DistanceCovered(60, false, false, 10);
  engine.Horn();
  engine.Horn();  // Slot 1 and the daily quest together, in that order.
  EXPECT_THAT(done, ElementsAre(QuestType::CoverDistance, QuestType::Horn, QuestType::Horn));
  EXPECT_FLOAT_EQ(engine.Item(0).progress, 120);

  engine.Save();
  // Only the stored value is cut to the target; the quest in memory keeps its 120.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("qv0"), 100);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("qvcurrentDailyQuestIndex"), 2);
}

TEST_F(Quests, FeedEachKindFromItsHooksOnly) {
  struct Case {
    const char* quest;
    std::function<void(QuestManager&)> event;
    float progress;
  };
  // Each row sends one event to the quest in slot 0, whose target is too high to be reached by it.
  // The limits matter most: CrashBetween includes both 100 and 500, and a speed of 40.9 counts as
  // 40, so it is neither more nor less than 40, while 41 is more. A purchase adds 100, though the
  // hook is given no amount.
  const Case cases[] = {
      {"{'type': 'HitCone', 'param': [9]}",
       [](auto& q) { q.CrashedIntoObstacle(ObstacleType::Cone, 0); }, 1},
      {"{'type': 'Crash', 'param': [9]}",
       [](auto& q) { q.CrashedIntoObstacle(ObstacleType::Cone, 0); }, 0},
      {"{'type': 'HitObstacle', 'param': [9, 6]}",
       [](auto& q) { q.CrashedIntoObstacle(ObstacleType::Boshke, 0); }, 1},
      {"{'type': 'HitObstacle', 'param': [9, 6]}",
       [](auto& q) { q.CrashedIntoObstacle(ObstacleType::Hole, 0); }, 0},
      {"{'type': 'Crash', 'param': [9]}", [](auto& q) { q.CrashIntoAmbulance(5); }, 1},
      {"{'type': 'CrashBetween', 'param': [9, 100, 500]}",
       [](auto& q) { q.CrashedIntoCar(NpcCarType::Pride, 100); }, 1},
      {"{'type': 'CrashBetween', 'param': [9, 100, 500]}",
       [](auto& q) { q.CrashedIntoCar(NpcCarType::Pride, 500); }, 1},
      {"{'type': 'CrashBetween', 'param': [9, 100, 500]}",
       [](auto& q) { q.CrashedIntoCar(NpcCarType::Pride, 99); }, 0},
      {"{'type': 'CrashBetween', 'param': [9, 100, 500]}",
       [](auto& q) { q.CrashedIntoCar(NpcCarType::Pride, 501); }, 0},
      {"{'type': 'GoMoreThanXSpeed', 'param': [90, 40]}",
       [](auto& q) { q.DistanceCovered(2, false, false, 40.9f); }, 0},
      {"{'type': 'GoMoreThanXSpeed', 'param': [90, 40]}",
       [](auto& q) { q.DistanceCovered(2, false, false, 41); }, 2},
      {"{'type': 'GoLessThanXSpeed', 'param': [90, 40]}",
       [](auto& q) { q.DistanceCovered(2, false, false, 40.9f); }, 0},
      {"{'type': 'CoverDistanceInSideLanes', 'param': [90]}",
       [](auto& q) { q.DistanceCovered(2, true, false, 9); }, 2},
      {"{'type': 'CoverDistanceWithGas', 'param': [90]}",
       [](auto& q) { q.DistanceCovered(2, true, false, 9); }, 0},
      {"{'type': 'PickUpSpecificPassenger', 'param': [9, 7]}",
       [](auto& q) { q.PickedUpPassenger(NpcAvatarType::PesarPizza, false, false); }, 1},
      {"{'type': 'FillYourCarWithPassengers', 'param': [9]}",
       [](auto& q) { q.PickedUpPassenger(NpcAvatarType::Zan1, true, false); }, 0},
      {"{'type': 'GoTripOnePassengerOnly', 'param': [9]}",
       [](auto& q) { q.DropOffPassenger(NpcAvatarType::Zan1, true); }, 1},
      {"{'type': 'HornForSpecificCar', 'param': [9, 1]}",
       [](auto& q) { q.HornForCar(NpcCarType::Peugout206); }, 1},
      {"{'type': 'FixSpecificPart', 'param': [9, 1]}",
       [](auto& q) { q.Fixed(ConsumablesType::Pile); }, 0},
      {"{'type': 'EarnMoney', 'param': [900]}", [](auto& q) { q.EarnedMoney(250); }, 250},
      {"{'type': 'BuySomething', 'param': [900]}", [](auto& q) { q.BoughtSomethingFromStore(); },
       100},
      {"{'type': 'PlayGames', 'param': [9]}", [](auto& q) { q.GameStarted(); }, 1},
  };
  for (const Case& c : cases) {
    // The two Jump quests make up the three slots; the settings switch that type off, so neither
    // can replace the quest under test.
    QuestManager& engine = Make(Format(
        "[{}, {{'type': 'Jump', 'param': [1]}}, {{'type': 'Jump', 'param': [1]}}]", c.quest));
    c.event(engine);
    EXPECT_FLOAT_EQ(engine.Item(0).progress, c.progress) << c.quest;
    engine.IsCounting = false;
    c.event(engine);
    EXPECT_FLOAT_EQ(engine.Item(0).progress, c.progress) << c.quest << " while not counting";
    // This row's engine is removed at once, so that the next Make does not build a second one
    // beside it.
    World::Current().DestroyNow({World::Roots().begin(), World::Roots().end()});
  }
}

TEST_F(Quests, ForgetUnfinishedOneRunProgressAtTheEndOfARun) {
  QuestManager& engine = Make(R"([{'type': 'CoverDistanceOneGame', 'param': [100]},
    {'type': 'HornOneGame', 'param': [1]}, {'type': 'CoverDistance', 'param': [100]}])");
  engine.DistanceCovered(30, false, false, 5);
  engine.Horn();
  // Ending the run clears slot 0, an unfinished one-run quest at 30 of 100. The finished one-run
  // quest stays finished, and the ordinary one keeps its 30, which is stored without a call to
  // Save.
  engine.GameFinished();
  EXPECT_EQ(engine.Item(0).progress, 0);
  EXPECT_TRUE(engine.Item(1).Finished());
  EXPECT_EQ(engine.Item(2).progress, 30);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("qv2"), 30);
}

TEST_F(Quests, DrawAtMostOneLapAndWrapAround) {
  // Every other quest is a twin of an unfinished one, so the finished slot gets nothing new.
  QuestManager& engine = Make(R"([{'type': 'CoverDistance', 'param': [100]},
    {'type': 'Horn', 'param': [1]}, {'type': 'NearMiss', 'param': [5]},
    {'type': 'CoverDistanceOneGame', 'param': [5]}, {'type': 'NearMissOneGame', 'param': [5]}])");
  engine.Horn();
  engine.MakeNewQuests();
  EXPECT_THAT(Slots(engine), ElementsAre(0, 1, 2));
  EXPECT_EQ(engine.Item(1).progress, 0) << "plays its old quest again";

  // Now slot 0 itself is finished, so its twin at position 3 no longer clashes with an unfinished
  // quest and can be drawn.
  engine.DistanceCovered(100, false, false, 5);
  engine.MakeNewQuests();
  EXPECT_THAT(Slots(engine), ElementsAre(3, 1, 2));
  engine.DistanceCovered(5, false, false, 5);
  engine.NearMiss();
  for (int i = 0; i < 4; ++i) engine.NearMiss();
  // Slots are served in order. With slot 2 finished, its twin at 4 is free for slot 0; that in
  // turn leaves no distance quest in play, so slot 2 may take 0.
  engine.MakeNewQuests();
  EXPECT_THAT(Slots(engine), ElementsAre(4, 1, 0)) << "slot 0 takes 4, then slot 2 wraps to 0";
}

TEST_F(Quests, MoveTheDailyQuestPastFinishedOnes) {
  QuestManager& engine = Make(kSix, R"([{'type': 'Horn', 'param': [1]},
    {'type': 'BuySomething', 'param': [100], 'isNotAvailable': false},
    {'type': 'NearMiss', 'param': [1]}])");
  engine.BoughtSomethingFromStore();  // Not the current one: nothing moves.
  engine.Horn();
  // Marked finished by hand, so the search has to step over position 1 instead of just moving on
  // by one.
  engine.DailyQuests[1].Finish();
  engine.MakeNewDailyQuest();
  EXPECT_EQ(engine.currentDailyQuestIndex, 2);
  EXPECT_EQ(Prefs::GetInt("qcurrentDailyQuestIndex"), 2);

  engine.NearMiss();
  engine.MakeNewDailyQuest();
  // All three are finished now, so the search comes round to 0 and that quest starts again from
  // nothing.
  EXPECT_EQ(engine.currentDailyQuestIndex, 0);
  EXPECT_EQ(engine.DailyQuest().progress, 0);
}

TEST_F(Quests, FallBackFromSlotsSavedOutsideTheList) {
  // Slot 0's position is valid and is kept, even though 4 is a purchase that a draw would pass
  // over. Slot 1 points past the six quests, slot 2 repeats slot 0, and the daily position is past
  // a list of one.
  Prefs::SetInt("q0", 4);
  Prefs::SetFloat("qv0", 1);
  Prefs::SetInt("q1", 40);
  Prefs::SetInt("q2", 4);
  Prefs::SetInt("qcurrentDailyQuestIndex", 7);
  QuestManager& engine = Make(kSix);
  const std::vector<int> slots = Slots(engine);
  EXPECT_EQ(slots[0], 4);
  EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), 3u) << "no position is held twice";
  for (const int position : slots) EXPECT_LT(position, 6);
  EXPECT_EQ(engine.currentDailyQuestIndex, 0);
}

TEST_F(Quests, ReplaceSwitchedOffQuestsAsTheGameStarts) {
  QuestManager& engine = Make(R"([{'type': 'Jump', 'param': [1]}, {'type': 'Horn', 'param': [1]},
    {'type': 'NearMiss', 'param': [1], 'isNotAvailable': true}, {'type': 'CoverDistance', 'param': [9]},
    {'type': 'Crash', 'param': [1]}])");
  // Jump is switched off by type in the settings and NearMiss by its own field. Both are replaced
  // without a call to MakeNewQuests, while slot 1 stays.
  EXPECT_THAT(Slots(engine), ElementsAre(3, 1, 4));
}

TEST_F(Quests, WriteTheirDescriptions) {
  QuestManager& engine = Make(R"([{'type': 'CoverDistance', 'param': [100]},
    {'type': 'HornForSpecificCar', 'param': [3, 1]}, {'type': 'Horn', 'param': [1250]},
    {'type': 'CrashBetween', 'param': [1, 600, 900]}, {'type': 'GoMoreThanXSpeed', 'param': [500, 9]}])");
  EXPECT_EQ(engine.Item(0).GetDescriptionText(), "drive 100 m");
  // Car 1 is the second name in npcCarName, which is counted from 0.
  EXPECT_EQ(engine.Item(1).GetDescriptionText(), "honk 3 at peugeot");
  EXPECT_EQ(engine.Item(2).GetDescriptionText(), "honk 1250 (1,250)");
  EXPECT_EQ(engine.GetQuestDescText(engine.realQuests[3]), "1: 600-900");
  EXPECT_EQ(engine.GetQuestDescText(engine.realQuests[4]), "500 m above 9");

  engine.DistanceCovered(30.7f, false, false, 3);
  // 69.3 m remain and are shown as 70.
  EXPECT_EQ(engine.Item(0).GetToGoText(), "70 m to go");
  engine.Item(0).Finish();
  EXPECT_EQ(engine.Item(0).GetToGoText(), "");
}

TEST(QuestFamilies, PairEachKindWithItsOneRunTwin) {
  int pairs = 0;
  for (int a = 0; a < static_cast<int>(QuestType::LastItem); ++a) {
    // Starting at a + 1 takes each pair once and leaves out a kind paired with itself. A new pair
    // of twins changes the total below.
    for (int b = a + 1; b < static_cast<int>(QuestType::LastItem); ++b) {
      pairs += Quest::IsThisQuestsFromAFamily(static_cast<QuestType>(a), static_cast<QuestType>(b));
    }
  }
  EXPECT_EQ(pairs, 19);
  EXPECT_TRUE(Quest::IsThisQuestsFromAFamily(QuestType::HornOneGame, QuestType::Horn));
  EXPECT_FALSE(Quest::IsThisQuestsFromAFamily(QuestType::Crash, QuestType::CrashBetween));
}

using AuthoredQuests = CoreTest;

// Every quest that a player is given can be finished on the road, and names what exists.
TEST_F(AuthoredQuests, CanAllBeFinished) {
  Boot();
  const QuestManager& engine = *QuestManager::Instance;
  const QuestSettings& settings = *QuestSettings::Instance;
  const auto check = [&](const Quest& quest, int position) {
    EXPECT_GE(quest.Target(), 1) << position;
    EXPECT_FALSE(quest.isNotAvailable || settings.IsNotAvailable[quest.type]) << position;
    EXPECT_NE(settings.descText[quest.type], "") << position;
    EXPECT_NE(settings.toGoText[quest.type], "") << position;
    // A brace left in the text would be a placeholder that no parameter filled.
    EXPECT_EQ(quest.GetDescriptionText().find('{'), std::string::npos) << position;
  };
  for (int i = 0; i < std::ssize(engine.realQuests); ++i) {
    check(engine.realQuests[i], i);
    EXPECT_NE(engine.realQuests[i].type, QuestType::BuySomething) << i;
  }
  // Daily positions are reported from 100 up, to tell them from the main list in a failure
  // message.
  for (int i = 0; i < std::ssize(engine.DailyQuests); ++i) check(engine.DailyQuests[i], 100 + i);
  EXPECT_GE(engine.DailyQuests.size(), 7u);
}

}  // namespace
}  // namespace kolvar
