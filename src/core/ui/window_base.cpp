/*
 * Switches the window's node on or off between two overridable calls, one before and one after.
 */
#include "core/ui/window_base.h"

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(WindowBase)

void WindowBase::Activate() {
  Activating();
  Window().SetActive(true);
  Activated();
}

void WindowBase::Deactivate() {
  Deactivating();
  Window().SetActive(false);
  Deactivated();
}

}  // namespace kolvar
