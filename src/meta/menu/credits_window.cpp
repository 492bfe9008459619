/*
 * Scrolls the credits from startY to endY and starts over, pausing during a drag or while the page
 * is hidden; enabling rewinds them.
 */
#include "meta/menu/credits_window.h"

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(CreditsWindow)

void CreditsWindow::OnEnable() { contentTransform->SetLocalPosition(Vec3(0, startY, 0)); }

void CreditsWindow::OnFrame() {
  if (dragging_ || !Page->IsActiveInWorld()) return;
  Vec3 place = contentTransform->LocalPosition();
  place.y += speed * Time::Delta();
  if (place.y >= endY) place = Vec3(0, startY, 0);
  contentTransform->SetLocalPosition(place);
}

}  // namespace kolvar
