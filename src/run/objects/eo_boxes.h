#pragma once

#include "engine/physics/contact.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class Distraction;
class SoundSource;

/// A stack of boxes that the taxi drives through, sending them flying; it does not crash.
class Eo_Boxes : public EoBase, public ContactListener {
 public:
  Ref<SoundSource> MySfx;
  Ref<Distraction> MyDistaction;

  bool isCrashed = false;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;

  KOLVAR_FIELDS(Optional(MySfx), MyDistaction)

 private:
  /// The boxes fly this much harder than the taxi is fast.
  static constexpr float kForcePerSpeed = 20;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kolvar
