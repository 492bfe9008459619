/*
 * Destroys street nodes that lie a margin or more behind the camera. OnFrame looks only at the
 * front of each list, so a list has to run in rising x; Sort sees to that for furniture and
 * posters.
 */
#include "run/world/environment_disposer.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/render/camera.h"

namespace kolvar {

KOLVAR_COMPONENT(EnvironmentDisposer)

bool TransformComparer::operator()(const Ref<Node>& a, const Ref<Node>& b) const {
  // Two missing nodes count as equal, which keeps the order valid for the sort.
  if (!a || !b) return !a && b;
  return a->Position().x < b->Position().x;
}

void EnvironmentDisposer::Sort() {
  std::ranges::stable_sort(obstacles, TransformComparer());
  std::ranges::stable_sort(posters, TransformComparer());
}

void EnvironmentDisposer::OnFrame() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  cameraTransform = camera->GetNode();
  // With the camera at 100, a front node at 80 or less goes.
  const float behind = cameraTransform->Position().x - MARGIN;
  // One from each list a frame, so that taking the street down never costs a frame much.
  for (auto* list : {&buildings, &crossroads, &obstacles, &posters}) {
    if (list->empty()) continue;
    const Ref<Node>& first = list->front();
    if (!first) {
      list->erase(list->begin());
    } else if (first->Position().x <= behind) {
      first->Destroy();
      list->erase(list->begin());
    }
  }
}

}  // namespace kolvar
