#include <gmock/gmock.h>

#include "story/events/story_data.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

class StoryRecords : public GameTest {};

/// Played through once with every episode writing down its events, the story must give back the
/// records that it ships with; otherwise a launch at some checkpoint would skip or repeat a step.
TEST_F(StoryRecords, PlayingTheWholeStoryWritesDownWhatItsRecordsSay) {
  Launch("Menu");
  Play("include meta/_returning_player.play \n set -Coin 20000 \n wait 0.5");
  StoryData& story = *StoryData::Instance;
  std::vector<CheckPointData> shipped;
  for (StoryData::Episode& episode : story.Episodes) {
    EXPECT_FALSE(episode.Data.Recording) << episode.Name << " ships recording";
    shipped.push_back(episode.Data);
    episode.Data.Datas.clear();
    episode.Data.Recording = true;
  }
  EXPECT_FALSE(story.IsDebug);
  Play(
      "include story/_enter_street.play \n include story/_episode1.play \n"
      "include story/_episode2.play \n include story/_enter_street.play \n"
      "include story/_episode3.play");
  for (size_t e = 0; e < shipped.size(); ++e) {
    const auto& recorded = story.Episodes[e].Data.Datas;
    ASSERT_EQ(recorded.size(), shipped[e].Datas.size()) << story.Episodes[e].Name;
    for (size_t i = 0; i < recorded.size(); ++i) {
      EXPECT_EQ(recorded[i].Name, shipped[e].Datas[i].Name);
      EXPECT_EQ(recorded[i].CheckPointIndex, shipped[e].Datas[i].CheckPointIndex);
      EXPECT_EQ(recorded[i].Events, shipped[e].Datas[i].Events) << recorded[i].Name;
    }
  }
}

}  // namespace
}  // namespace kolvar
