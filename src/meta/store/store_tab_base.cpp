/*
 * Tells the store, a short delay after the tab has started, that the tab is ready to show.
 */
#include "meta/store/store_tab_base.h"

#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "meta/store/store_scene.h"

namespace kolvar {

KOLVAR_COMPONENT(StoreTabBase)

void StoreTabBase::OnStart() {
  Delay("SendLoadMessage", kReportDelay, [this] {
    if (StoreScene::Instance) StoreScene::Instance->TabLoaded(*this);
  });
}

}  // namespace kolvar
