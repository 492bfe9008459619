#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// The buttons of the driver on foot: the one that lets him out while the taxi stands, and those
/// that walk him along the pavement and bring him back.
class RunControls : public Component {
 public:
  Ref<Node> GetOut;
  Ref<Node> OnFoot;

  KOLVAR_FIELDS(GetOut, OnFoot)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
