/*
 * Keeps the enabled components in the order they were enabled; Current copies the last one's
 * atmosphere, or gives a default one when the list is empty.
 */
#include "engine/render/lighting.h"

#include "engine/content/register.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

WorldLocal<std::vector<const Lighting*>> enabled;

}  // namespace

KOLVAR_COMPONENT(Lighting)

Atmosphere Lighting::Current() {
  if (enabled->empty()) return {};
  return *enabled->back();
}

void Lighting::OnEnable() { enabled->push_back(this); }
void Lighting::OnDisable() { std::erase(*enabled, this); }

}  // namespace kolvar
