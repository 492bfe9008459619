#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Canvas;

/// The root of a store tab's scene. It reports to the store once it has started, and the store
/// keeps its cover up until then.
class StoreTabBase : public Component {
 public:
  static constexpr float kReportDelay = 0.1f;

  Ref<Node> TabRoot;  ///< Destroyed when another tab is loaded.
  Ref<Canvas> MyCanvas;

  KOLVAR_FIELDS(TabRoot, MyCanvas)

 protected:
  /// A tab that overrides this must still call it, or the store waits for ever.
  void OnStart() override;
};

}  // namespace kolvar
