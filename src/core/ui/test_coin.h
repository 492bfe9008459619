#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// Tries the flying coins: M flies 25 from `TestPoint` to the wallet and pays them as the first
/// lands; Z shows the wallet's boards and X hides them.
class TestCoin : public Component {
 public:
  Ref<Node> TestPoint;

  void Fly();

  KOLVAR_FIELDS(TestPoint)
  KOLVAR_OPERATIONS(Fly)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
