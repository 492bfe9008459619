#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Camera;

/// The city that lies under the city map, with the camera that glides from point to point.
class Menu_CityScene : public Component {
 public:
  Ref<Node> Content;  ///< Everything of the city; the map destroys it when it closes.
  Ref<Camera> MyCamera;
  Ref<Node> CameraTransform;  ///< What moves.
  Vec3 TargetPos{0};
  float FollowSpeed = 2;  ///< Share of the way each second.

  void SetTarget(Vec3 target) { TargetPos = target; }
  void Destroy() { Content->Destroy(); }

  KOLVAR_FIELDS(Content, MyCamera, CameraTransform, TargetPos, FollowSpeed)

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace kolvar
