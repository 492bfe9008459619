/*
 * Runs the physics stage and passes its results to the components. Step brings the colliders up to
 * date, gives each dynamic body its pieces, advances the space, lets the bodies place their nodes,
 * and then compares the new touches with the last ones to tell listeners what changed. Colliders
 * are kept by rising id and touches by their id pairs, and the binary searches here depend on both
 * orders.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider_link.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

using physics::Touch;

/// Which layers meet. Written as a map from a layer to others; each pair need only be named once.
struct LayerMatrix {
  // Fills both directions, since the contact test looks at one side's row alone. If layer 2 names
  // layer 5, row 2 gets bit 5 and row 5 gets bit 2. Rows are added to, not replaced, because an
  // earlier entry may have set bits in them.
  void Read(const Json& value, const ReadContext& context) {
    for (const auto& [name, others] : value.AsMap()) {
      const int layer = Layers::Index(name);
      LayerMask mask;
      ReadValue(mask, others, context);
      rows[layer] |= mask.bits;
      for (int other = 0; other < Layers::kCount; ++other) {
        if (mask.Contains(other)) rows[other] |= 1u << layer;
      }
    }
  }

  std::array<uint32_t, Layers::kCount> rows{};
};

struct Settings {
  Vec3 gravity{0};
  LayerMatrix contacts;
  LayerMask rays_skip{0};

  KOLVAR_FIELDS(gravity, contacts, rays_skip)
};

/// One of the two colliders of a contact, and the components that hear of it.
struct Side {
  Collider& collider;
  std::vector<Component*> listeners;
};

Side SideOf(const ColliderLink& link) {
  Side side{link.GetCollider()};
  const auto gather = [&side](const Node& node) {
    for (const auto& component : node.Components()) {
      if (dynamic_cast<ContactListener*>(component.get()))
        side.listeners.push_back(component.get());
    }
  };
  const Node& own = *side.collider.GetNode();
  gather(own);
  // When the body sits on the collider's own node, its components are already gathered and must
  // not hear twice.
  if (link.Body() && link.Body()->GetNode() != &own) gather(*link.Body()->GetNode());
  return side;
}

// Needs `touches` sorted by volumes with each pair once, as Space::Step returns them. A pair that
// turns from trigger to solid counts as a different touch, so listeners get the exit and then the
// collision.
bool Includes(const std::vector<Touch>& touches, const Touch& touch) {
  const auto found = std::ranges::lower_bound(touches, touch.volumes, {}, &Touch::volumes);
  return found != touches.end() && found->volumes == touch.volumes &&
         found->trigger == touch.trigger;
}

}  // namespace

Simulation::Simulation() {
  const auto settings = ReadTable<Settings>("physics");
  space_.SetGravity(settings.gravity);
  meets_ = settings.contacts.rows;
  usual_ray_layers_ = {~settings.rays_skip.bits};
  World::On(Stage::Physics).Add(this, &Simulation::Step);
  World::On(Stage::Animation).Add(this, &Simulation::ShowBetweenSteps);
}

physics::ContactFilter Simulation::FilterFor(const Node& node, const RigidBody* body) const {
  return {.layer = 1u << node.Layer(), .meets = meets_[node.Layer()], .body = body};
}

physics::VolumeId Simulation::Add(ColliderLink& link) {
  colliders_.push_back({++last_id_, &link});
  return last_id_;
}

// The id must still be listed: the search result is erased without a check that it matches.
void Simulation::Remove(physics::VolumeId id) {
  colliders_.erase(std::ranges::lower_bound(colliders_, id, {}, &Entry::id));
}

ColliderLink* Simulation::LinkOf(physics::VolumeId id) const {
  const auto entry = std::ranges::lower_bound(colliders_, id, {}, &Entry::id);
  return entry != colliders_.end() && entry->id == id ? entry->link : nullptr;
}

std::optional<RayHit> Simulation::CastRay(Vec3 origin, Vec3 direction, float reach,
                                          LayerMask layers) {
  // Every candidate must be brought up to date anyway, so the broad phase would save nothing.
  std::optional<RayHit> nearest;
  for (const auto& [id, link] : colliders_) {
    if (!layers.Contains(link->GetCollider().GetNode()->Layer())) continue;
    // Nodes may have moved since the last step, so the collider is synced before it is tested.
    link->Sync();
    // Each hit shortens the reach for the rest: after one at 4, later colliders are searched no
    // farther than 4.
    if (auto hit = link->Cast(origin, direction, nearest ? nearest->distance : reach)) {
      nearest = hit;
    }
  }
  return nearest;
}

void Simulation::Step() {
  std::vector<ColliderLink*> carried;
  // All colliders are synced before the first body collects its pieces. The pieces keep the order
  // of rising id, so a body's surface comes from its oldest carried collider.
  for (const auto& [id, link] : colliders_) {
    link->Sync();
    if (link->IsCarried()) carried.push_back(link);
  }
  std::vector<ColliderLink*> pieces;
  for (RigidBody* body : bodies_) {
    if (body->kinematic) {
      body->ComeToRest();
      continue;
    }
    pieces.clear();
    std::ranges::copy_if(carried, std::back_inserter(pieces),
                         [body](const ColliderLink* link) { return link->Body() == body; });
    body->BeforeStep(pieces);
  }

  std::vector<Touch> touches = space_.Step(Time::kPhysicsStep);
  // Done before anyone is told, so that listeners find the nodes and velocities as the step left
  // them.
  for (RigidBody* body : bodies_) {
    if (!body->kinematic) body->AfterStep();
  }

  const std::vector<Touch> before = std::exchange(touches_, std::move(touches));
  for (const Touch& touch : before) {
    // Endings are told for triggers alone, and before the beginnings; a solid contact that ceases
    // passes silently.
    if (touch.trigger && !Includes(touches_, touch)) Tell(touch, /*began=*/false);
  }
  for (const Touch& touch : touches_) {
    if (!Includes(before, touch)) Tell(touch, /*began=*/true);
  }
}

void Simulation::ShowBetweenSteps() {
  for (RigidBody* body : bodies_) body->ShowBetweenSteps();
}

void Simulation::Tell(const Touch& touch, bool began) {
  const ColliderLink* first = LinkOf(touch.volumes.first);
  const ColliderLink* second = LinkOf(touch.volumes.second);
  // A collider may have gone since the touch was found, for instance through an earlier listener.
  // Then neither side is told, not even of leaving a trigger.
  if (!first || !second) return;

  // Both sides are gathered first: what one does about it must not keep the news from the other.
  const std::pair<Side, Side> sides{SideOf(*first), SideOf(*second)};
  const auto tell = [&](const Side& side, Collider& other, Vec3 normal) {
    for (Component* component : side.listeners) {
      // Checked at each turn, because a listener told just before may have switched this one off.
      if (!component->IsLive()) continue;
      auto& listener = dynamic_cast<ContactListener&>(*component);
      RunProtected(*component, [&] {
        if (!touch.trigger) return listener.OnCollision({other, touch.point, normal});
        began ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
      });
    }
  };
  // The touch's normal points from the second volume at the first, so with the sign turned for the
  // second side, each listener gets a normal that points at its own collider.
  tell(sides.first, sides.second.collider, touch.normal);
  tell(sides.second, sides.first.collider, -touch.normal);
}

}  // namespace kolvar
