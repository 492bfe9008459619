/*
 * Starts each main scene, booting the core first if needed.
 */
#include "core/boot/scene_controller.h"

#include "core/boot/core.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(SceneController)

void SceneController::OnCreate() {
  if (Core::Instance || dynamic_cast<Core*>(this)) return OnSceneCreate();

  Node* scene = GetNode()->Root();
  // Noted before loading Core, so that `Scenes::LoadStartScene` can come back to this scene by
  // name.
  Scenes::SetCatchScene(MyScene, scene->Name());
  Scenes::Load(SceneEnum::Core);
  scene->SetActive(false);
}

void SceneController::OnStart() {
  Scenes::SceneLoaded(MyScene);
  if (!ManualBlackPageHiding) HideBlackPage();
}

}  // namespace kolvar
