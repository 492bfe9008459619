/*
 * Bursts the barrier's parts apart and puts them back together, as a reused obstacle needs:
 * physics takes the loose parts over, and Reset must return them to their parent and places.
 */
#include "run/objects/distraction.h"

#include "engine/content/template.h"
#include "engine/physics/rigid_body.h"
#include "run/objects/eo_obstacle.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

class DistractionTest : public WorldTest {};

TEST_F(DistractionTest, BurstsOnceIntoLooseJunkAndComesBackTogether) {
  auto* barrier = Template<EoObstacle>("run/objects/block").Instantiate();
  Distraction& burst = *barrier->MyD;
  ASSERT_EQ(burst.Parts.size(), 4u);
  const Vec3 rest = burst.Parts[2]->LocalPosition();

  burst.Explode(barrier->GetNode()->Position() + Vec3(-1, 0.4f, 0), 40);
  for (const Ref<Node>& part : burst.Parts) {
    EXPECT_FALSE(part->Get<RigidBody>()->kinematic);
    EXPECT_EQ(part->Parent(), nullptr) << "the parts leave their parent";
  }
  burst.Explode(Vec3(0), 40);  // Once only.
  Step(30);
  EXPECT_NE(burst.Parts[2]->Position(), barrier->GetNode()->ToWorld(rest));

  // By now the parts have drifted without a parent. Reset must restore the parent as well as the
  // pose, since the rest position is local to it.
  burst.Reset();
  EXPECT_FALSE(burst.isDistract);
  for (const Ref<Node>& part : burst.Parts) {
    EXPECT_TRUE(part->Get<RigidBody>()->kinematic);
    EXPECT_EQ(part->Parent(), burst.GetNode());
  }
  EXPECT_EQ(burst.Parts[2]->LocalPosition(), rest);
}

}  // namespace
}  // namespace kolvar
