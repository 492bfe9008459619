/*
 * Covers the pool of people's figures, the voices they share, and the pedestrian who paces across
 * the road in a borrowed figure. MakeFigures builds the voices first and then the pool, and tests
 * reach both through their Instance. PasserTest keeps a pool of one, so whether that single figure
 * is free decides if a passer can appear. Spawn takes the figure and Deactive lets go of it, so a
 * passer is switched off before it is placed again.
 */
#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_passer.h"
#include "run/objects/npc_audios.h"
#include "run/objects/npc_avatar.h"
#include "run/objects/npc_voice.h"
#include "run/world/lines.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PedestrianTest : public WorldTest {
 protected:
  /// The voices, and a pool of `count` figures of the given kinds.
  NpcAvatarManager& MakeFigures(std::string_view kinds, int count) {
    Build("{'name': 'Voices', 'NpcAudios': {}}");
    // `kinds` is pasted into the node's text as it stands, so it must be a whole list with its
    // brackets and quotes, such as ['run/people/jahel'].
    std::string node = "{'name': 'Figures', 'NpcAvatarManager': {'ItemCount': ";
    node += std::to_string(count) + ", 'Prefab': " + std::string(kinds) + "}}";
    auto& figures = *Build(node)->Get<NpcAvatarManager>();
    Step();
    return figures;
  }
};

TEST_F(PedestrianTest, FiguresOfOneKindShareOneVoice) {
  NpcAvatarManager& figures = MakeFigures("['run/people/jahel']", 2);
  const Template<> other_kind("run/people/zan1");
  NpcAvatar* zan = other_kind.Instantiate()->Get<NpcAvatar>();
  ASSERT_THAT(figures.Items, SizeIs(2));

  NpcVoice* jahel = figures.Items[0]->MyVoiceInstance;
  ASSERT_TRUE(jahel);
  EXPECT_EQ(figures.Items[1]->MyVoiceInstance.Get(), jahel);
  EXPECT_NE(zan->MyVoiceInstance.Get(), jahel);
  // Three figures but two voices: both jahel figures use one, and zan1 adds the second.
  EXPECT_THAT(NpcAudios::Instance->Voices, SizeIs(2));

  // A figure with no voice of its own never asks for one.
  NpcAvatar* mute = Template<>("people/mard1").Instantiate()->Add<NpcAvatar>();
  EXPECT_FALSE(mute->MyVoiceInstance);
  EXPECT_THAT(NpcAudios::Instance->Voices, SizeIs(2));
}

TEST_F(PedestrianTest, EveryKindHasItsVoiceLines) {
  for (const char* kind :
       {"dokhtar_bache", "dokhtar_javan", "jahel", "javati_mekanic", "khalafkar", "mard1", "morati",
        "pesar_pizza", "pesar_javan", "pirmard", "pirzan", "siyamak", "zan1"}) {
    const Template<NpcAvatar> figure(std::string("run/people/") + kind);
    // A kind without a voice ends the test, since the next line reads through it. A missing line
    // is only noted, so one run can report gaps across all 13 kinds and 6 types.
    ASSERT_TRUE(figure->MyVoice) << kind;
    const auto& lines = figure->MyVoice->Dialogues;
    for (auto type : {NpcVoice::VoiceType::savar_taxi, NpcVoice::VoiceType::piade_shodan,
                      NpcVoice::VoiceType::tarsidan, NpcVoice::VoiceType::bar,
                      NpcVoice::VoiceType::mahdode_sabz, NpcVoice::VoiceType::mahdode_ghermez}) {
      EXPECT_TRUE(std::ranges::find(lines, type, &NpcVoice::DialoguesClass::Type) != lines.end())
          << kind << " " << static_cast<int>(type);
    }
  }
}

TEST_F(PedestrianTest, ThePoolLendsEachFigureOnceAndSaysWhenItIsEmpty) {
  NpcAvatarManager& figures = MakeFigures("['run/people/mard1']", 2);
  Node* holder = Build("{'name': 'Holder', 'position': [5, 0, 1]}");
  NpcAvatar* first = figures.GetFree();
  first->Borrow(holder);
  EXPECT_EQ(first->GetNode()->Position(), Vec3(5, 0, 1));
  figures.GetFree()->Borrow(holder);
  EXPECT_EQ(figures.GetFree(), nullptr);
  EXPECT_THAT(TakeWarnings(), ElementsAre("Pool:Figures, not have enough fish."));
  first->GiveBack();
  // The other figure is still out, so only the one given back can come up.
  EXPECT_EQ(figures.GetFree(), first);
}

class PasserTest : public PedestrianTest {
 protected:
  PasserTest() {
    MakeFigures("['run/people/pirzan']", 1);
    passer_ = Template<EoPasser>("run/objects/passer").Instantiate();
    // Switched off here, so that each test begins with its own Spawn.
    passer_->Deactive();
    walker_ = passer_->VisualTransform;
  }

  EoPasser* passer_ = nullptr;
  Node* walker_ = nullptr;
};

TEST_F(PasserTest, PacesAcrossTheRoadAndBack) {
  passer_->Spawn("1", Vec3(50, 0, -1.4f), 1);
  ASSERT_TRUE(passer_->MyAvatar);
  EXPECT_TRUE(passer_->MyAvatar->MyAnimator->GetBool("Walk"));
  // Walking time is the figure's seconds for each unit, over the distance.
  const float there = passer_->MyAvatar->WalkTimeMeter * passer_->WalkX;
  StepSeconds(there / 2);
  EXPECT_NEAR(walker_->LocalPosition().x, passer_->WalkX / 2, 0.1f);
  // The extra 0.05 s carries the walk just past the turn, where the flip can be seen. It stays in
  // the total, so the last check falls 0.05 s after the return to 0, which its wider tolerance
  // leaves room for.
  StepSeconds(there / 2 + 0.05f);
  EXPECT_EQ(walker_->LocalScale().x, -1) << "turned round to walk back";
  StepSeconds(there);
  EXPECT_NEAR(walker_->LocalPosition().x, 0, 0.15f);
}

TEST_F(PasserTest, IsFrightenedOnceAndStandsStill) {
  passer_->Spawn("1", Vec3(50, 0, -1.4f), 1);
  StepSeconds(0.4f);
  passer_->Escape();
  // Read after the fright but before more time passes, so the exact comparison below shows that
  // not even a small step was taken.
  const float x = walker_->LocalPosition().x;
  StepSeconds(0.5f);
  EXPECT_TRUE(passer_->IsFrightened());
  EXPECT_EQ(walker_->LocalPosition().x, x);
  Animator& moves = *passer_->MyAvatar->MyAnimator;
  EXPECT_TRUE(moves.GetBool("Fosh"));
  EXPECT_FALSE(moves.GetBool("Walk"));

  // Cleared by hand, so a second fright that had any effect on it would show by setting it again.
  moves.SetBool("Fosh", false);
  passer_->Escape();
  EXPECT_FALSE(moves.GetBool("Fosh")) << "a second fright does nothing";

  passer_->Deactive();
  EXPECT_FALSE(passer_->MyAvatar);
  passer_->Spawn("2", Vec3(90, 0, -1.4f), 1);
  EXPECT_FALSE(passer_->IsFrightened()) << "a new placement starts calm";
}

TEST_F(PasserTest, WithNoFigureFreeItLeavesAtOnce) {
  NpcAvatarManager::Instance->GetFree()->Borrow(Build("{'name': 'Passenger'}"));
  passer_->Spawn("1", Vec3(50, 0, -1.4f), 1);
  EXPECT_FALSE(passer_->GetNode()->IsActive());
  EXPECT_THAT(TakeWarnings(), ElementsAre("Pool:Figures, not have enough fish."));

  // Nor does the spawner count it as on the road.
  Node* run = Build(
      "{'name': 'Run', 'children': [{'name': 'Lines', 'Lines': {}}, {'name': 'Spawner', "
      "'EoManager': {'_lines': 'Lines', 'PlayerForward': 'Lines', 'Eos': [{'Name': 'Passer', "
      "'Type': 'Passer', 'PrefabsBackUpCount': 1, 'Prefabs': ['run/objects/passer']}]}}]}");
  run->FindBelow("Lines")->Get<Lines>()->LinesZ = {0.9f};
  // This node is also the spawner's PlayerForward, so the move puts that point 990 ahead of the
  // car, which stands at x 10.
  run->FindBelow("Lines")->SetX(1000);
  auto& spawner = *run->FindBelow("Spawner")->Get<EoManager>();
  spawner.Init();
  spawner.UpdateCarMovement(*Build("{'name': 'Car', 'position': [10, 0, 0]}"));
  EXPECT_THAT(spawner.ActiveObjects, IsEmpty());
  // The fresh warning proves that the spawner did try to place a passer; an empty list alone would
  // also fit one that never tried.
  EXPECT_THAT(TakeWarnings(), ElementsAre("Pool:Figures, not have enough fish."));
}

}  // namespace
}  // namespace kolvar
