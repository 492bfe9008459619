#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class Camera;

/// The run's camera rig. Its own node follows the car along x, a parent below it follows the
/// lane, and the camera eases towards one of a few fixed points under that parent.
class CameraSystem : public Component {
 public:
  /// Positions in `CAM_ReserveTargets`.
  enum Point { kDriving, kOnFoot, kSwitchedOff, kRefuelling, kFlight };

  /// One of the driving views that the player chooses from.
  struct CameraLayout {
    std::string Name;
    float NormalPosMinZ = 0;    ///< Becomes `MinParentZ`.
    float NormalRotY = 0;       ///< The driving point's yaw, in degrees.
    float NormalLocalMinX = 0;  ///< The driving point's local x.

    KOLVAR_FIELDS(Name, NormalPosMinZ, NormalRotY, NormalLocalMinX)
  };

  Ref<Camera> MyCamera;
  Ref<Node> CAMTransform;  ///< The camera's node.
  Ref<Node> ParentOfCameraTransform;
  Ref<Node> NormalCameraTransform;  ///< What a layout turns and shifts.
  std::vector<Ref<Node>> CAM_ReserveTargets;
  std::vector<CameraLayout> CameraLayouts;
  float SpeedFollow = 0;     ///< How fast the rig closes on the car along x, a second.
  float CAMSpeedFollow = 0;  ///< How fast the camera closes on its point, a second.

  // The parent is at the two Min values with the car at `MinTargetZ`, and so on up to Max.
  float MinTargetZ = 0, MaxTargetZ = 0;
  float MinParentY = 0, MaxParentY = 0;
  float MinParentZ = 0, MaxParentZ = 0;

  Ref<Node> TargetTransform;  ///< What the rig follows.
  Ref<Node> CAMTarget;
  Ref<Node> LookAtTarget;         ///< With one, the camera faces it and not the point's way.
  float CamFollowSpeedRatio = 1;  ///< Multiplies `CAMSpeedFollow`.
  bool IsFreeze = false;

  void SetTarget(int index) { CAMTarget = CAM_ReserveTargets.at(index); }
  /// A layout that does not exist, as a save may name, stands for the first.
  void SetCameraLayout(int index);

  KOLVAR_FIELDS(MyCamera, CAMTransform, ParentOfCameraTransform, NormalCameraTransform,
                CAM_ReserveTargets, CameraLayouts, SpeedFollow, CAMSpeedFollow, MinTargetZ,
                MaxTargetZ, MinParentY, MaxParentY, MinParentZ, MaxParentZ)

 private:
  void OnStart() override;
  void OnLateFrame() override;

  void FollowTarget(float dt);
  void EaseCamera(float dt);

  float pz_ = 0, py_ = 0;  ///< Where the parent was last told to go.
};

/// Keeps its node level with the car across the road, for the view of a car that is switched off.
class GamePlayOffCamera : public Component {
 public:
  float Offset = 0;  ///< Added to the car's z.

  KOLVAR_FIELDS(Offset)

 private:
  void OnFrame() override;

  int frames_ = 0;
};

}  // namespace kolvar
