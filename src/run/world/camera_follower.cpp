/*
 * Three small scene helpers work without being called: one follows the camera late in each frame,
 * the others set the weather's children and multisampling on creation.
 */
#include "run/world/camera_follower.h"

#include "core/boot/env_manager.h"
#include "engine/base/enum_names.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace kolvar {

KOLVAR_COMPONENT(CameraFollower)
KOLVAR_COMPONENT(WeatherSet)
KOLVAR_COMPONENT(GraphicsLevel)

void CameraFollower::OnLateFrame() {
  if (Camera* camera = Camera::Main()) GetNode()->SetX(camera->GetNode()->Position().x + Offset);
}

// Without an EnvManager the weather counts as Sunny. A child must bear the enum's exact name; if
// none does, all are hidden.
void WeatherSet::Apply() {
  const auto weather =
      EnvManager::Instance ? EnvManager::Instance->CurrentWeather : EnvManager::WeatherType::Sunny;
  const std::string name = EnumName(weather);
  for (Node* child : std::vector(GetNode()->Children())) child->SetActive(child->Name() == name);
}

void GraphicsLevel::OnCreate() { Renderer::Get().SetMultisampling(EnvManager::HighGraphic); }

}  // namespace kolvar
