#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// Shows the pedals while the driver sits at the wheel, and the walk buttons while he is out.
class RunControls : public Component {
 public:
  Ref<Node> Driving;
  Ref<Node> OnFoot;

  KOLVAR_FIELDS(Driving, OnFoot)

 private:
  void OnFrame() override;

  bool listening_ = false;
  void Refresh();
};

}  // namespace kolvar
