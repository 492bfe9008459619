/*
 * Makes a fixed set of pieces serve an endless road. OnStart lines them up from the sample, and
 * OnLateFrame moves those left behind to the other end of the row. GroundRepeater adds lanes and
 * hides tiles where a crossroad has its own ground, checking again whenever a tile moves or the
 * crossroads change.
 */
#include "run/world/repeater.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "run/world/ground_piece.h"

namespace kolvar {

KOLVAR_COMPONENT(Repeater)
KOLVAR_COMPONENT(GroundRepeater, Repeater)

namespace {

/// A piece this near a crossroad's tile gives way to the crossroad's own ground.
constexpr float kCrossroadTolerance = 0.1f;

}  // namespace

void Repeater::OnStart() {
  pieces.clear();
  pieces.emplace_back(sample);
  const Vec3 first = sample->LocalPosition();
  for (int i = 1; i < count; ++i) {
    Node* piece = prefab.Instantiate(GetNode());
    piece->SetName(sample->Name() + std::to_string(i));
    piece->SetLocalPosition(Vec3(width * static_cast<float>(i), first.y, first.z));
    pieces.emplace_back(piece);
  }
  fIndex = 0;
  bIndex = count - 1;
  if (Camera* camera = Camera::Main()) mainCameraTransform = camera->GetNode();
  lastCameraPos = mainCameraTransform ? mainCameraTransform->Position().x + 3 : 0;
}

void Repeater::OnLateFrame() {
  if (!mainCameraTransform) return;
  const float camera_x = mainCameraTransform->Position().x;
  const float moved = camera_x - lastCameraPos;
  // lastCameraPos stays as it is on this return, so slow movement adds up until it passes the
  // threshold.
  if (std::abs(moved) <= kMinCameraMove) return;
  const float ring = width * static_cast<float>(count);
  for (const Ref<Node>& piece : pieces) {
    const float x = piece->Position().x;
    if (moved > 0 && x <= camera_x - distanceAllowed) {
      // A jump is the whole row's length, which keeps the spacing even. Ten pieces of 9.2 would
      // move a piece by 92.
      piece->SetX(x + ring);
      OnPieceMove.Raise(piece);
    } else if (moved < 0 && x >= camera_x + distanceAllowed) {
      piece->SetX(x - ring);
      OnPieceMove.Raise(piece);
    }
  }
  lastCameraPos = camera_x;
}

// Puts the pieces back at their starting places in list order, undoing any jumps made since.
void Repeater::ArrangePieces() {
  const Vec3 first = sample->LocalPosition();
  for (size_t i = 0; i < pieces.size(); ++i) {
    pieces[i]->SetLocalPosition(Vec3(width * static_cast<float>(i), first.y, first.z));
  }
}

void Repeater::align() {
  for (size_t i = 1; i < pieces.size(); ++i) {
    pieces[i]->SetX(pieces[i - 1]->Position().x + width);
  }
}

void Repeater::setright() {
  const std::vector<MeshRenderer*> meshes = GetNode()->GetAllBelow<MeshRenderer>();
  for (MeshRenderer* mesh : meshes) mesh->sorting_order = -1;
  Log::Info("done on {}", meshes.size());
}

void GroundRepeater::OnStart() {
  Repeater::OnStart();
  for (const Ref<Node>& piece : pieces) Evaluate(piece);
  // Added after the base OnStart has made the pieces, which the loop above has already checked
  // once.
  OnPieceMove.Add(this, &GroundRepeater::Evaluate);
}

GroundPiece* GroundRepeater::FirstPiece() {
  if (!piece1 && !pieces.empty()) piece1 = pieces.front()->Get<GroundPiece>();
  return piece1;
}

// The pieces must exist by now, or the result is empty. The new width has to be set before
// ArrangePieces, which spaces the tiles by it.
std::vector<float> GroundRepeater::SetLanes(int count) {
  lanes = count;
  width = static_cast<float>(count) * GroundPiece::LaneWidth;
  std::vector<float> lanes_z;
  for (const Ref<Node>& piece : pieces) lanes_z = piece->Get<GroundPiece>()->SetLanes(count);
  ArrangePieces();
  return lanes_z;
}

void GroundRepeater::CrossroadsAt(const std::vector<float>& xs) {
  crossroads = xs;
  for (const Ref<Node>& piece : pieces) Evaluate(piece);
}

// For a crossroad listed at 98.2, a tile at 98.15 is hidden and its neighbour 9.2 further on
// stays. A hidden tile shows again once it has moved elsewhere.
void GroundRepeater::Evaluate(Node* piece) {
  const float x = piece->Position().x;
  bool on_crossroad = false;
  for (float c : crossroads) on_crossroad = on_crossroad || std::abs(x - c) <= kCrossroadTolerance;
  piece->SetActive(!on_crossroad);
}

float GroundRepeater::GetMinZ() {
  GroundPiece* first = FirstPiece();
  return first ? first->nearJadvalTransforms.at(0)->Position().z : 0;
}

}  // namespace kolvar
