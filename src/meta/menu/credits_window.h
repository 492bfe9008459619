#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// Who and what made the game, rolling up by itself.
class CreditsWindow : public Component {
 public:
  Ref<Node> Page;
  Ref<Node> contentTransform;  ///< What rolls.
  float startY = 0;
  float endY = 0;
  float speed = 40;  ///< Canvas units a second.

  void Activate() { Page->SetActive(true); }
  void Deactivate() { Page->SetActive(false); }
  void DragStarted() { dragging_ = true; }
  void DragEnded() { dragging_ = false; }

  KOLVAR_FIELDS(Page, contentTransform, startY, endY, speed)
  KOLVAR_OPERATIONS(Activate, Deactivate, DragStarted, DragEnded)

 private:
  void OnEnable() override;
  void OnFrame() override;

  bool dragging_ = false;
};

}  // namespace kolvar
