#include "run/objects/cross_road.h"

#include "engine/content/register.h"
#include "run/traffic/cross_road_car_npc.h"
#include "run/world/ground_piece.h"

namespace kolvar {

KOLVAR_COMPONENT(CrossRoad)

void CrossRoad::SetLanes(int count) {
  lanes = count;
  // A crossroad made in code for its light alone has no ground.
  if (center) center->SetLanes(count);
  if (up) up->SetLanes(kSideStreetLanes);
  if (down) down->SetLanes(kSideStreetLanes);
  for (const Ref<Node>& zebra : zebras) {
    const Vec3 scale = zebra->LocalScale();
    zebra->SetLocalScale(
        Vec3(scale.x, scale.y, static_cast<float>(count) * GroundPiece::LaneWidth));
  }
}

void CrossRoad::DeactiveCars() {
  if (cars_deactivated_) return;
  cars_deactivated_ = true;
  for (const Ref<CrossRoadCarNPC>& car : Cars) {
    if (car) car->Deactive();
  }
}

}  // namespace kolvar
