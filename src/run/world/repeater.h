#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

class GroundPiece;

/// A fixed ring of pieces that leapfrog ahead of the camera, or back behind it.
class Repeater : public Component {
 public:
  Template<> prefab;
  int count = 1;
  Ref<Node> sample;            ///< The first piece, already in place.
  float width = 1;             ///< Of one piece, along x.
  float distanceAllowed = 10;  ///< How far past the camera a piece may be before it moves.

  std::vector<Ref<Node>> pieces;
  int fIndex = 0;
  int bIndex = 0;
  Ref<Node> mainCameraTransform;
  float lastCameraPos = 0;

  /// Raised for every piece moved.
  Event<Node*> OnPieceMove;

  const std::vector<Ref<Node>>& Pieces() const { return pieces; }
  void ArrangePieces();
  /// Puts each piece one width past the one before.
  void align();
  /// Draws every mesh below before the rest of the world.
  void setright();

  KOLVAR_FIELDS(prefab, count, sample, width, distanceAllowed)
  KOLVAR_OPERATIONS(align, setright)

 protected:
  void OnStart() override;

 private:
  /// Camera moves smaller than this wait until they add up.
  static constexpr float kMinCameraMove = 0.2f;

  void OnLateFrame() override;
};

/// The ground tiles of the road world, which give way to the crossroads' own ground.
class GroundRepeater : public Repeater {
 public:
  int lanes = 4;
  std::vector<float> crossroads;  ///< Where the crossroads' tiles lie.

  int Lanes() const { return lanes; }
  std::vector<float> SetLanes(int lanes);
  void CrossroadsAt(const std::vector<float>& xs);
  float GetMinZ();

 protected:
  void OnStart() override;

 private:
  GroundPiece* FirstPiece();
  void Evaluate(Node* piece);

  Ref<GroundPiece> piece1;
};

}  // namespace kolvar
