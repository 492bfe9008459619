/*
 * Casts a passenger port across to its component to reach the node; any other implementer raises
 * std::bad_cast.
 */
#include "car/ports.h"

#include "engine/scene/component.h"

namespace kolvar {

Node& PassengerPort::PassengerNode() { return *dynamic_cast<Component&>(*this).GetNode(); }

}  // namespace kolvar
