/*
 * Checks which quests a ticket moves on. The fixture puts a quest of a different kind into each
 * slot, and the tests read the progress by slot: 0 for tickets, 1 for fleeing the police, 2 for
 * red lights.
 */
#include "core/quests/quest_manager.h"
#include "run/control/game_play.h"
#include "run/objects/cross_road.h"
#include "run/run_test.h"

namespace kolvar {
namespace {

/// The run's tickets, as the quests count them.
class TicketQuestTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    QuestManager& quests = *QuestManager::Instance;
    const QuestType kinds[] = {QuestType::GetTickets, QuestType::FleePolice,
                               QuestType::PassRedLight};
    // The kinds above need an entry for each of the kSlotCount slots, in the order that Count's
    // callers rely on.
    for (int slot = 0; slot < QuestManager::kSlotCount; ++slot) {
      Quest& quest = quests.Item(slot);
      quest.type = kinds[slot];
      quest.param = {1000};
      quest.Reset();
    }
  }

  static int Count(int slot) { return QuestManager::Instance->Item(slot).Progress(); }
};

TEST_F(TicketQuestTest, EveryTicketButTheRedLightsCountsAsFleeingThePolice) {
  struct Case {
    Offenses offense;
    int flee;
  };
  const Case cases[] = {{Offenses::Overspeed, 1},
                        {Offenses::Horn, 1},
                        {Offenses::Stop, 1},
                        {Offenses::EscapeFromPolice, 1},
                        {Offenses::CrossRoad, 0}};
  int tickets = 0;
  int fled = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.offense));
    run_->MakeTrafficTicket(c.offense);
    // The quests are not reset between cases, so the expected totals run on as well and end at 5
    // tickets and 4 flights.
    EXPECT_EQ(Count(0), ++tickets);
    EXPECT_EQ(Count(1), fled += c.flee);
  }
  EXPECT_EQ(Count(2), 0) << "only a crossroad tells of a red light run";
}

TEST_F(TicketQuestTest, ACrossroadGivesItsRedLightTicketOnce) {
  auto* crossroad = Node::Create("Crossroad")->Add<CrossRoad>();
  crossroad->StartArea = crossroad->EndArea = crossroad->GetNode();
  crossroad->SendTicket();
  crossroad->SendTicket();
  EXPECT_EQ(Count(0), 1);
  EXPECT_EQ(Count(1), 0);
  // The same offence given straight to the run leaves this slot at 0, as the test above shows;
  // here the crossroad reports it too.
  EXPECT_EQ(Count(2), 1);
}

}  // namespace
}  // namespace kolvar
