/*
 * Lays pairs of skid trails from a ring of ready-made marks. `Play` moves on to the next slot and
 * has its mark follow the given node; the number it returns goes back to `Stop`, which leaves the
 * mark under its first parent and switches it off `Time` seconds later. When the ring is full, the
 * oldest mark is taken over.
 */
#include "car/effects/car_skid_mark.h"

#include "engine/content/register.h"
#include "engine/render/ribbon.h"

namespace kolvar {

KOLVAR_COMPONENT(CarSkidMark_Visual)
KOLVAR_COMPONENT(CarSkidMark)
namespace {

/// Marks lie this high over the road, just above its paint.
constexpr float kRoadHeight = 0.05f;

}  // namespace

void CarSkidMark_Visual::Init(Node* parent, Vec3 position, float track) {
  Node& node = *GetNode();
  // A mark taken again soon after its stop still has a switch-off waiting, which would hide it in
  // mid-skid.
  CancelDelayed("Deactive");
  if (!road_ && !recording_) road_ = node.Parent();
  node.SetParent(parent, Node::Keep::LocalPose);
  node.SetLocalPosition(position);
  node.SetY(kRoadHeight);
  node.SetLocalRotation(kNoRotation);
  const float sides[] = {track / 2, -track / 2};
  // One trail under each side's wheels; any further trail stays where it was authored.
  for (size_t i = 0; i < std::min(MyTrails.size(), std::size(sides)); ++i) {
    if (!MyTrails[i]) continue;
    MyTrails[i]->lifetime = Time;
    Node& mark = *MyTrails[i]->GetNode();
    const Vec3 at = mark.LocalPosition();
    mark.SetLocalPosition({sides[i], at.y, at.z});
  }
  node.SetActive(true);
  Clear();
  recording_ = true;
}

void CarSkidMark_Visual::StopRecord() {
  GetNode()->SetParent(road_);
  recording_ = false;
  Delay("Deactive", Time, [this] { Deactive(); });
}

void CarSkidMark_Visual::Clear() {
  for (const auto& trail : MyTrails) {
    if (trail) trail->Clear();
  }
}

int CarSkidMark::Play(Node* parent, Vec3 position, float track) {
  if (Skids.empty()) return 0;
  // Moves on before use: three slots are played as 1, 2, 0, 1.
  last_slot_ = (last_slot_ + 1) % static_cast<int>(Skids.size());
  if (Skids[last_slot_]) Skids[last_slot_]->Init(parent, position, track);
  return last_slot_;
}

void CarSkidMark::Stop(int slot) {
  if (slot >= 0 && slot < static_cast<int>(Skids.size()) && Skids[slot]) Skids[slot]->StopRecord();
}

}  // namespace kolvar
