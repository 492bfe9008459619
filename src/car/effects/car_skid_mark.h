#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class TrailRenderer;

/// The pair of marks that one pull of the hand brake leaves.
class CarSkidMark_Visual : public Component {
 public:
  std::array<Ref<TrailRenderer>, 2> MyTrails;  ///< Right, left.
  float Time = 3;                              ///< Seconds that a mark lasts.

  /// Follows `parent` from the local `position`, at road height, the trails `track` apart.
  void Init(Node* parent, Vec3 position, float track);
  /// Leaves the marks on the road to fade.
  void StopRecord();
  void Clear();
  void Deactive() { GetNode()->SetActive(false); }

  KOLVAR_FIELDS(MyTrails, Time)

 private:
  bool recording_ = false;  ///< It follows the car.
  Ref<Node> road_;          ///< Where it was authored, and where a finished mark is left.
};

/// A ring of skid marks, so that nothing is made while driving.
class CarSkidMark : public Component {
 public:
  std::vector<Ref<CarSkidMark_Visual>> Skids;

  /// Gives the slot to hand to `Stop`.
  int Play(Node* parent, Vec3 position, float track);
  void Stop(int slot);

  KOLVAR_FIELDS(Skids)

 private:
  int last_slot_ = 0;
};

}  // namespace kolvar
