#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

/// Takes the street down once it has fallen behind the camera, a little each frame.
class EnvironmentDisposer : public Component {
 public:
  static constexpr float MARGIN = 20;

  std::vector<Ref<Node>> buildings;
  std::vector<Ref<Node>> posters;
  std::vector<Ref<Node>> obstacles;
  std::vector<Ref<Node>> crossroads;
  Ref<Node> cameraTransform;

  void AddBuilding(Node* node) { buildings.emplace_back(node); }
  void AddObstacle(Node* node) { obstacles.emplace_back(node); }
  void AddPoster(Node* node) { posters.emplace_back(node); }
  void AddCrossroad(Node* node) { crossroads.emplace_back(node); }
  /// Puts the furniture and posters in order along x.
  void Sort();

 private:
  void OnFrame() override;
};

/// Orders nodes by world x; one that is gone comes first.
struct TransformComparer {
  bool operator()(const Ref<Node>& a, const Ref<Node>& b) const;
};

}  // namespace kolvar
