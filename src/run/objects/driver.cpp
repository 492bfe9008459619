/*
 * Places the driver's node in the world or seats it under another node.
 */
#include "run/objects/driver.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(Driver)

void Driver::Spawn(Vec3 position) {
  GetNode()->SetPosition(position);
  GetNode()->SetActive(true);
}

void Driver::SetParent(Node* parent) {
  GetNode()->SetParent(parent, Node::Keep::LocalPose);
  // Clears the offset kept from the former parent; the scale stays as it was.
  GetNode()->SetLocalPosition(Vec3(0));
  GetNode()->SetLocalRotation(kNoRotation);
}

}  // namespace kolvar
