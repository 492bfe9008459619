#pragma once

#include <string>

#include "engine/scene/component.h"
#include "run/objects/eo_type.h"

namespace kolvar {

/// Anything that the spawner places on the road. It lives in its kind's pool: spawning switches
/// it on and registers the stretch of road it takes; deactivating undoes both and frees it.
class EoBase : public Component {
 public:
  EoType MyType = EoType::Passenger;
  Ref<Node> EndTransform;       ///< Its far end along x.
  bool ClearSideWalk = false;   ///< Clears the pavement beside it of furniture and posters.
  bool DeactiveManuel = false;  ///< It removes itself; the spawner never does.

  // Set by each spawn.
  float TimeSpawn = 0;  ///< Game time.
  std::string ID;
  float DistanceToDeactive = 30;  ///< How far behind the car, past its end, it is removed.
  int CurrentLine = 0;

  Node* MyTransform() const { return GetNode(); }
  Node* MyGameObject() const { return GetNode(); }
  /// The name of its stretch in the road registry.
  std::string AreaName() const { return ID + GetNode()->Name(); }
  float EndX() const { return EndTransform->Position().x; }

  /// Derived classes call these versions.
  virtual void Spawn(const std::string& id, Vec3 pos, int line_index);
  virtual void Deactive();

  KOLVAR_FIELDS(MyType, EndTransform, ClearSideWalk, DeactiveManuel)
};

}  // namespace kolvar
