/*
 * Plays script lines through a driver that exists from the launch until the fixture is destroyed.
 * A failed step travels as an exception, which is either left to end the test or turned into text
 * to check. Launch first: `Play` throws while there is no driver.
 */
#include "support/game_test.h"

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace kolvar {

GameTest::~GameTest() {
  try {
    // Destructors are noexcept by default, so a failure that escaped here would end the whole test
    // program.
    if (driver_) driver_->Finish();
  } catch (const playtest::Failure& failure) {
    ADD_FAILURE() << failure.what();
  }
}

void GameTest::Launch(std::string scene) {
  options_.scene = std::move(scene);
  driver_.emplace(options_, output_);
}

void GameTest::LaunchOn(std::string_view nodes) {
  ProvideScene(options_.game, "MadeUp", nodes);
  Launch("MadeUp");
}

void GameTest::Play(std::string_view script) {
  driver_.value().Run(script, KOLVAR_JOURNEYS "/(test)");
}

std::string GameTest::FailureOf(std::string_view script) {
  try {
    Play(script);
  } catch (const playtest::Failure& failure) {
    return failure.what();
  }
  return {};
}

std::string GameTest::TakeOutput() { return std::exchange(output_, {}).str(); }

void ProvideScene(GameOptions& options, const std::string& name, std::string_view nodes) {
  std::string problem;
  const std::optional<Json> scene = Json::Parse(ReplaceAll(nodes, "'", "\""), &problem);
  if (!scene) throw DataError(problem);
  // The hook set before is copied in and runs first, so scenes provided in turn add up.
  options.on_launch = [=, earlier = options.on_launch] {
    if (earlier) earlier();
    Content::Provide("scenes/" + name, *scene);
  };
}

}  // namespace kolvar
