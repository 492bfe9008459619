/*
 * Gives a test its own world, a fixed random seed and a listener that sorts logged errors and
 * warnings into two lists under a lock. Errors that nobody has taken by the time the fixture is
 * destroyed become test failures; warnings do not.
 */
#include "support/world_test.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/content/tree_builder.h"

namespace kolvar {

WorldTest::WorldTest()
    : listener_([this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(heard_);
        if (level == LogLevel::Error) errors_.emplace_back(message);
        if (level == LogLevel::Warning) warnings_.emplace_back(message);
      }) {
  Random::Seed(1);
}

WorldTest::~WorldTest() {
  for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
}

Json WorldTest::ParseJson(std::string_view text) {
  std::string problem;
  const auto parsed = Json::Parse(ReplaceAll(text, "'", "\""), &problem);
  if (!parsed) throw DataError(problem);
  return *parsed;
}

Node* WorldTest::Build(std::string_view node, Node* parent) {
  Node* root = BuildTree(ParseJson(node), "test");
  World::Current().BringOnStage(*root, parent);
  return root;
}

void WorldTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) world_.Step();
}

void WorldTest::StepSeconds(float real_seconds) {
  // Rounds to whole frames, so less than half a frame's time steps nothing.
  Step(RoundToInt(real_seconds * Time::kFramesPerSecond));
}

}  // namespace kolvar
