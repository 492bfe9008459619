#pragma once

#include <vector>

#include "core/boot/main_manager.h"
#include "core/storage/coin_system.h"
#include "engine/scene/scene_loader.h"
#include "run/control/game_play.h"
#include "run/control/story_database.h"
#include "support/core_test.h"

namespace kolvar {

/// The run scene on a booted game, with no map below it: the road and its set-up never come, so
/// each test hands the run what it needs.
class RunTest : public CoreTest {
 protected:
  void SetUp() override {
    Boot();
    MainManager& game = *MainManager::Instance;
    game.MapEnvironmentName.clear();
    game.CurrentCityPoint.MapSceneName.clear();
    SceneLoader::Load("GamePlay");
    Step(3);
    run_ = GamePlay::Instance;
    ASSERT_TRUE(run_);
  }

  void TearDown() override {
    MainManager::Instance->IsStoryGame = false;
    Time::SetScale(1);
  }

  static int Wallet() { return CoinSystem::Instance->Coin; }

  /// A story run whose car's owner takes this share.
  static void TakeStoryCut(float cut) {
    Story_Database& story = *Story_Database::Instance;
    story.CarShareCuts.assign(story.Cars.size(), cut);
    MainManager::Instance->IsStoryGame = true;
  }

  std::vector<AnalyticsEvent> LevelEnds() const {
    std::vector<AnalyticsEvent> ends;
    for (const AnalyticsEvent& event : analytics_) {
      if (event.kind == AnalyticsEvent::Kind::Progression && event.texts.at(0) == "Fail") {
        ends.push_back(event);
      }
    }
    return ends;
  }

  GamePlay* run_ = nullptr;
};

/// The run scene on its map, set up with the player's car standing switched off at the start.
class RoadRunTest : public RunTest {
 protected:
  void SetUp() override {
    Boot();
    SceneLoader::Load("GamePlay");
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
      Step();
      if (GamePlay::Instance && GamePlay::Instance->MyCar) break;
    }
    run_ = GamePlay::Instance;
    ASSERT_TRUE(run_ && run_->MyCar);
  }
};

}  // namespace kolvar
