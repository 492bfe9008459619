#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// A window that opens and closes in overridable steps.
class WindowBase : public Component {
 public:
  Ref<Node> window;  ///< Shown while it is open; the component's own node when left empty.

  Event<> OnActivate;
  Event<> OnClose;

  void Activate();
  /// Raises `OnClose` even when the window was closed already.
  void Deactivate();
  virtual void CloseButton_Click() { Deactivate(); }

  KOLVAR_FIELDS(Optional(window))
  KOLVAR_OPERATIONS(Activate, Deactivate, CloseButton_Click)

 protected:
  virtual void Activating() {}
  virtual void Activated() { OnActivate.Raise(); }
  virtual void Deactivating() {}
  virtual void Deactivated() { OnClose.Raise(); }

 private:
  Node& Window() const { return window ? *window : *GetNode(); }
};

}  // namespace kolvar
