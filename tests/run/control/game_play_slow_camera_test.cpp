/*
 * Checks the replay cameras: Active switches the rig on, points its cameras at the given poses
 * and, when its time is over, switches the rig off and calls back. The rig is built inactive with
 * a single layout of three cameras, so nothing shows before Active.
 */
#include "run/control/game_play_slow_camera.h"

#include <set>

#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

class SlowCameraTest : public WorldTest {
 protected:
  SlowCameraTest() {
    rig_ = Build(R"({'name': 'Rig', 'active': false, 'GamePlay_SlowCamera': {'Layouts': [
        {'Cams': [{'Camera': 'A', 'Rect': [0, 0, 0.5, 1]}, {'Camera': 'B', 'Rect': [0.5, 0, 0.5, 1]},
                  {'Camera': 'C', 'Rect': [0.5, 0, 0.5, 0.5]}]}]},
      'children': [{'name': 'A', 'Camera': {}}, {'name': 'B', 'Camera': {}},
                   {'name': 'C', 'Camera': {}}]})");
    replay_ = rig_->Get<GamePlay_SlowCamera>();
  }

  /// The pose that camera `name` looks at, of those given.
  int AimOf(const char* name, const std::vector<Vec3>& poses) {
    Node* camera = rig_->Find(name);
    for (size_t i = 0; i < poses.size(); ++i) {
      // A cosine above 0.999 allows about two and a half degrees of error. A camera that looks at
      // none of the poses gives -1, which spoils the set compared below.
      if (glm::dot(camera->Forward(), glm::normalize(poses[i] - camera->Position())) > 0.999f)
        return static_cast<int>(i);
    }
    return -1;
  }

  Node* rig_;
  GamePlay_SlowCamera* replay_;
};

TEST_F(SlowCameraTest, AimsEachCameraAtADifferentPoseAndEndsOnce) {
  const std::vector<Vec3> poses = {{10, 0, 5}, {-10, 3, 8}, {2, -4, 20}};
  for (int replay = 0; replay < 8; ++replay) {
    int ended = 0;
    replay_->Active(
        0.5f, [&] { ++ended; }, poses);
    EXPECT_TRUE(rig_->IsActive());
    std::set<int> aims = {AimOf("A", poses), AimOf("B", poses), AimOf("C", poses)};
    // The set leaves open which camera takes which pose and asks only that no two share one.
    EXPECT_EQ(aims, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(rig_->Find("B")->Get<Camera>()->viewport, Vec4(0.5f, 0, 0.5f, 1));

    StepSeconds(0.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(rig_->IsActive());
    // Deactive after the replay has ended by itself must not call back a second time.
    replay_->Deactive();
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(SlowCameraTest, TheEndWaitsOnGameTime) {
  int ended = 0;
  replay_->Active(0.5f, [&] { ++ended; }, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  Time::SetScale(0.1f);
  // At a tenth of the speed 4.5 seconds are 0.45 of game time, short of the 0.5 asked for; 0.6
  // more make it 0.51.
  StepSeconds(4.5f);
  EXPECT_EQ(ended, 0);
  StepSeconds(0.6f);
  EXPECT_EQ(ended, 1);
  Time::SetScale(1);
}

}  // namespace
}  // namespace kolvar
