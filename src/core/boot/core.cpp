#include "core/boot/core.h"

#include "core/boot/black_page.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"

namespace kolvar {

KOLVAR_COMPONENT(Core, SceneController)

void Core::OnStart() {
  GetNode()->MakePermanent();
  // The frame loop keeps its own pace, and waiting for the screen would only add to a frame.
  Application::SetVerticalSync(false);
  Scenes::LoadStartScene();
}

}  // namespace kolvar
