#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// The bar that shows how much of a story day is left, and ends the run when none is.
class Story_DayTime : public Component {
 public:
  Ref<Node> Display;
  Ref<Node> _handlerTrnasform;  ///< The sun, which crosses the bar.
  float BarMaxX = 0;            ///< It goes from minus this x to this x.

  /// Outside a story run the clock is hidden and stands.
  void Init(bool active);
  void Save();

  KOLVAR_FIELDS(Display, _handlerTrnasform, BarMaxX)

 private:
  void OnFrame() override;
  void RefreshBar();

  float elapsed_ = 0;
  float day_length_ = 0;
};

}  // namespace kolvar
