#pragma once

#include "engine/physics/contact.h"
#include "run/objects/eo_base.h"

namespace kolvar {

class NpcAvatar;

/// Someone who paces to and fro across the road, and is frightened when the taxi reaches them.
class EoPasser : public EoBase {
 public:
  Ref<Node> VisualTransform;  ///< Carries the figure, and walks.
  float WalkX = 3;            ///< The local x it walks to first; it then paces back to -WalkX.

  Ref<NpcAvatar> MyAvatar;  ///< Borrowed while placed.
  bool IsFrightened() const { return frightened_; }

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void Deactive() override;
  void EnterTrigger(Collider& other);
  /// Once a placement.
  void Escape();

  KOLVAR_FIELDS(VisualTransform, WalkX)

 private:
  /// Half the time the driver swears, and otherwise the pedestrian cries out.
  static constexpr float kDriverSwearChance = 0.5f;

  void OnFrame() override;
  void WalkTo(float x);
  void SetFigureBool(std::string_view name, bool value);

  bool frightened_ = false;
  bool walking_ = false;
  float from_x_ = 0;
  float to_x_ = 0;
  float clock_ = 0;
  float seconds_ = 0;
};

/// The volume round a crossing pedestrian that the taxi frightens them by.
class EoPasserTrigger : public Component, public ContactListener {
 public:
  Ref<EoPasser> Parent;

  void OnTriggerEnter(Collider& other) override;

  KOLVAR_FIELDS(Parent)
};

}  // namespace kolvar
