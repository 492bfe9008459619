/*
 * Checks particle emitters, trails, lines and world text by letting frames pass and then looking
 * at single pixels. Nodes are built from JSON text, time moves on with Step or StepSeconds, and At
 * captures a new picture for each look. Speeds, sizes and times are chosen so that the expected
 * places can be worked out by hand.
 */
#include "engine/base/random.h"
#include "engine/render/drawing_test.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/ribbon.h"
#include "engine/render/world_text.h"

namespace kolvar {
namespace {

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, ABurstFliesDiesAndPlaysAgainWhenShownAgain) {
  auto* emitter = Build(
                      "{'ParticleEmitter': {'looping': false, 'duration': 0.1, 'rate': 0, "
                      "'burst': 5, 'direction': [1, 0, 0], 'spread': 0, 'speed': 4, "
                      "'gravity': [0, -16, 0], 'size': 2, 'color': '#f00'}}")
                      ->Get<ParticleEmitter>();
  // Half a second at speed 4 gives x = 2, and gravity takes y from 1 to 1 - 16 * 0.5 * 0.5 / 2 =
  // -1.
  emitter->GetNode()->SetY(1);
  StepSeconds(0.5f);
  EXPECT_EQ(emitter->ParticleCount(), 5);
  EXPECT_FALSE(emitter->IsPlaying());
  EXPECT_THAT(At(2, -1), Shows(kRed));
  EXPECT_THAT(At(0, 1), Shows(kBlack));
  StepSeconds(1);
  EXPECT_EQ(emitter->ParticleCount(), 0);

  emitter->GetNode()->SetActive(false);
  emitter->GetNode()->SetActive(true);
  Step();
  EXPECT_EQ(emitter->ParticleCount(), 5);
}

TEST_F(EffectsTest, AStreamKeepsItsRateStandsWhenPausedAndLeavesTheRulesChanceAlone) {
  Node* root = Build(
      "{'ParticleEmitter': {'rate': 20, 'lifetime': 2, 'prewarm': true}, "
      "'children': [{'ParticleEmitter': {'rate': 1000, 'max_particles': 7}}]}");
  const auto emitters = root->GetAllBelow<ParticleEmitter>();
  // Both seedings lead to the same next value, so the one after the step matches only if the
  // emitters take nothing from Random.
  Random::Seed(5);
  const float expected = Random::Value();
  Random::Seed(5);
  Step();
  EXPECT_EQ(Random::Value(), expected);
  EXPECT_NEAR(emitters[0]->ParticleCount(), 40, 2);
  EXPECT_EQ(emitters[1]->ParticleCount(), 7);

  emitters[0]->Stop();
  Time::SetScale(0);
  StepSeconds(3);
  EXPECT_EQ(emitters[1]->ParticleCount(), 7);
  Time::SetScale(1);
  // The 3 seconds at scale 0 aged nothing, so 0.9 of the 2 seconds of life remain and 20 * 0.9 =
  // 18 particles are left. The child was stopped along with its parent, or its rate would have
  // refilled it.
  StepSeconds(1.1f);
  EXPECT_NEAR(emitters[0]->ParticleCount(), 18, 2);
  EXPECT_EQ(emitters[1]->ParticleCount(), 0);
}

TEST_F(EffectsTest, ParticlesOnACanvasTakeItsPlaceAndScale) {
  Screen::SetSize(640, 360);
  Node* canvas = Build(
      "{'Canvas': {}, 'children': [{'position': [200, 100], 'CanvasParticles': {}, "
      "'ParticleEmitter': {'burst': 1, 'speed': 0, 'size': 40, 'color': '#f00'}}]}");
  Step(2);
  // The canvas is drawn at half scale: 320 + 200 / 2 = 420 and 180 + 100 / 2 = 230. The particle
  // is 20 pixels wide, so 12 pixels from its centre is outside.
  EXPECT_THAT(Renderer::Get().Capture().at(420, 230), Shows(kRed));
  EXPECT_THAT(Renderer::Get().Capture().at(432, 230), Shows(kBlack));
  canvas->Children()[0]->SetActive(false);
  EXPECT_THAT(Renderer::Get().Capture().at(420, 230), Shows(kBlack));
}

TEST_F(EffectsTest, ATrailFollowsItsNodeLeavesGapsAndRunsOut) {
  auto* trail = Build("{'position': [-4, 0, 0], 'TrailRenderer': {'width': 1, 'color': '#0f0'}}")
                    ->Get<TrailRenderer>();
  for (int frame = 0; frame < 32; ++frame) {
    // The trail is laid from x = -4 to -1.25 and again from 1.25 to 3.75, which puts 0 in the gap.
    trail->emitting = frame < 12 || frame > 20;
    Step();
    trail->GetNode()->Move({0.25f, 0, 0});
  }
  EXPECT_THAT(At(-3, 0.3f), Shows(kGreen));
  EXPECT_THAT(At(-3, 0.7f), Shows(kBlack));
  EXPECT_THAT(At(0, 0), Shows(kBlack));
  EXPECT_THAT(At(3, 0), Shows(kGreen));
  StepSeconds(1.1f);
  EXPECT_THAT(At(3, 0), Shows(kBlack));
}

TEST_F(EffectsTest, ALineChangesColourAlongItsLength) {
  Build(
      "{'position': [0, 2, 0], 'LineRenderer': {'points': [[-4, 0, 0], [-3, 0, 0], [4, 0, 0]], "
      "'world_space': false, 'width': 1, 'color': '#f00', 'end_color': '#00f'}}");
  // Colour goes by distance and not by point: x = 0 is halfway along, though the middle point lies
  // at one eighth.
  EXPECT_THAT(At(0, 2), Shows(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(At(0, 0), Shows(kBlack));
}

TEST_F(EffectsTest, AWorldTextShowsItsPresentText) {
  auto* label = Build("{'WorldText': {'text': 'I', 'size': 8, 'color': '#f00'}}")->Get<WorldText>();
  EXPECT_THAT(At(0, 0), Shows(kRed));
  label->text = "O";
  EXPECT_THAT(At(0, 0), Shows(kBlack));
}

}  // namespace
}  // namespace kolvar
