/*
 * Gives each core test a fixed clock, a bare scene and a list of analytics events; Boot then
 * empties the world, loads that scene and steps until it is uncovered.
 */
#include "support/core_test.h"

#include "core/boot/scenes.h"
#include "engine/content/content.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_loader.h"

namespace kolvar {

CoreTest::CoreTest() {
  Clock::Set(DateTime(2026, 3, 21, 9));
  Content::Provide("scenes/Bare",
                   ParseJson("[{'name': 'Controller', 'SceneController': {'MyScene': 'Garage'}}]"));
  EventCollector::OnEvent.Add(&listener_,
                              [this](const AnalyticsEvent& event) { analytics_.push_back(event); });
}

void CoreTest::Boot() {
  World::Current().DestroyNow({World::Roots().begin(), World::Roots().end()});
  SceneLoader::Load("Bare");

  const Object waiter;
  bool is_uncovered = false;
  Scenes::OnLoadSceneEvent.Add(&waiter, [&](SceneEnum) { is_uncovered = true; });
  // Gives up after five seconds' worth of frames, so a scene that never opens fails the assertion
  // instead of hanging the test.
  for (int frame = 0; frame < 5 * Time::kFramesPerSecond && !is_uncovered; ++frame) Step();
  ASSERT_TRUE(is_uncovered);
}

}  // namespace kolvar
