#include "core/boot/core.h"

#include "core/boot/black_page.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(Core, SceneController)

void Core::OnStart() {
  GetNode()->MakePermanent();
  Scenes::LoadStartScene();
}

}  // namespace kolvar
