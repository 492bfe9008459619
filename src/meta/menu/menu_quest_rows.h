#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class Text;

/// The three quests in play, on the main page: what each asks, what is left, and a tick when done.
class MenuQuestRows : public Component {
 public:
  std::vector<Ref<Text>> Descriptions;  ///< One for each quest slot.
  std::vector<Ref<Node>> Ticks;

  void Refresh();

  KOLVAR_FIELDS(Descriptions, Ticks)
  KOLVAR_OPERATIONS(Refresh)

 private:
  void OnEnable() override { Refresh(); }
};

}  // namespace kolvar
