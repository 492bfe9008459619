/*
 * Registers the lane component, whose small methods are all inline.
 */
#include "run/world/lines.h"

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(Lines)

}  // namespace kolvar
