/*
 * Hands the newly loaded city to the live city map, then moves the camera towards TargetPos by a
 * share of the remaining way each frame.
 */
#include "meta/menu/menu_city_scene.h"

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "meta/menu/menu_ui_city.h"

namespace kolvar {

KOLVAR_COMPONENT(Menu_CityScene)

void Menu_CityScene::OnStart() {
  for (Menu_UI_City* map : World::FindAll<Menu_UI_City>()) {
    if (map->IsLive()) return map->OnLoadCity(*this);
  }
}

void Menu_CityScene::OnFrame() {
  const Vec3 at = CameraTransform->Position();
  // At speed 2 a frame of 0.02 seconds covers 0.04 of the way; the clamp keeps a long frame from
  // overshooting.
  const float share = std::clamp(Time::Delta() * FollowSpeed, 0.0f, 1.0f);
  CameraTransform->SetPosition(at + (TargetPos - at) * share);
}

}  // namespace kolvar
