/*
 * Builds a small scene with a car and a camera rig, then moves the car, switches targets and
 * changes layouts. The rig node follows the car's x, its Follow child shifts with the car's z, and
 * the camera eases towards whichever point CAMTarget names. Tests therefore step for seconds
 * before they compare positions.
 */
#include "run/input/camera_system.h"

#include "support/world_test.h"

namespace kolvar {
namespace {

class CameraRigTest : public WorldTest {
 protected:
  CameraRigTest() {
    Node* root = Build(R"({'name': 'Scene', 'children': [
      {'name': 'Car', 'position': [0, 0, -3]},
      {'name': 'Rig', 'CameraSystem': {'MyCamera': 'Camera', 'CAMTransform': 'Camera',
         'ParentOfCameraTransform': 'Follow', 'NormalCameraTransform': 'Driving',
         'CAM_ReserveTargets': ['Driving', 'OnFoot'], 'SpeedFollow': 10, 'CAMSpeedFollow': 4,
         'MinTargetZ': -6, 'MaxTargetZ': 0, 'MinParentY': 1, 'MaxParentY': 0,
         'MinParentZ': -2, 'MaxParentZ': 0,
         'CameraLayouts': [{'Name': 'Near', 'NormalPosMinZ': -2, 'NormalRotY': 40, 'NormalLocalMinX': -7},
                           {'Name': 'Far', 'NormalPosMinZ': -4, 'NormalRotY': 30, 'NormalLocalMinX': -9}]},
       'children': [
         {'name': 'Follow', 'children': [
            {'name': 'Driving', 'position': [-7, 7, -16], 'rotation': [15, 40, 0]},
            {'name': 'OnFoot', 'position': [-3, 4, -8], 'rotation': [16, 20, 0]}]},
         {'name': 'Camera', 'Camera': {}}]}]})");
    car_ = root->Find("Car");
    rig_ = root->Find("Rig")->Get<CameraSystem>();
    Step();
    rig_->TargetTransform = car_;
  }

  Node* car_;
  CameraSystem* rig_;
};

TEST_F(CameraRigTest, TheRigFollowsTheCarAndTheCameraSettlesOnItsPoint) {
  car_->SetX(30);
  StepSeconds(4);
  EXPECT_NEAR(rig_->GetNode()->Position().x, 30, 0.01f);
  // Halfway across the lanes' range puts the parent halfway between its two ends.
  EXPECT_NEAR(rig_->ParentOfCameraTransform->LocalPosition().z, -1, 0.01f);
  // The car's z of -3 is halfway from -6 to 0, so z between -2 and 0 gives -1, and y between 1 and
  // 0 gives 0.5.
  EXPECT_NEAR(rig_->ParentOfCameraTransform->LocalPosition().y, 0.5f, 0.01f);
  EXPECT_LT(glm::distance(rig_->CAMTransform->Position(), rig_->CAMTarget->Position()), 0.01f);

  rig_->SetTarget(CameraSystem::kOnFoot);
  StepSeconds(4);
  EXPECT_LT(glm::distance(rig_->CAMTransform->Position(), rig_->CAMTarget->Position()), 0.01f);
}

TEST_F(CameraRigTest, ALayoutTurnsAndShiftsTheDrivingPointAndAFrozenRigStays) {
  // Layout 1 is Far: it supplies the -4, the 30 degrees and the x of -9, while the point's own z
  // of -16 is left alone.
  rig_->SetCameraLayout(1);
  EXPECT_FLOAT_EQ(rig_->MinParentZ, -4);
  EXPECT_NEAR(rig_->NormalCameraTransform->LocalEuler().y, 30, 1e-3f);
  EXPECT_FLOAT_EQ(rig_->NormalCameraTransform->LocalPosition().x, -9);
  EXPECT_FLOAT_EQ(rig_->NormalCameraTransform->LocalPosition().z, -16);
  // Only indexes 0 and 1 exist, so 7 falls back to Near, whose depth is -2.
  rig_->SetCameraLayout(7);  // a saved choice that no longer exists
  EXPECT_FLOAT_EQ(rig_->MinParentZ, -2);

  rig_->IsFreeze = true;
  const Vec3 before = rig_->CAMTransform->Position();
  // Both the car and the target change, and either would move a rig that is not frozen.
  car_->SetX(50);
  rig_->SetTarget(CameraSystem::kOnFoot);
  StepSeconds(2);
  EXPECT_EQ(rig_->CAMTransform->Position(), before);
}

}  // namespace
}  // namespace kolvar
