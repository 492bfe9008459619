#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class QuestSlut;
class QuestsDonePanel;
class Text;

/// A page for trying the core services by hand: ./play --scene CoreLab
class CoreLab : public Component {
 public:
  Ref<Text> ProfileText;  ///< The title, experience and cars of the player.
  Ref<Text> DailyText;
  std::vector<Ref<QuestSlut>> Rows;
  Ref<QuestsDonePanel> Panel;

  void Refresh();
  void ShowOk();
  void Ask();
  void Toast(int type);
  void Earn();
  void Spend();
  void EarnGems();
  /// Sounds the horn for the quests, as a run would.
  void Honk();
  /// Ends a make-believe run: the finished quests go through the panel.
  void EndRun();
  void LeaveAndComeBack();

  KOLVAR_FIELDS(ProfileText, DailyText, Rows, Panel)
  KOLVAR_OPERATIONS(Refresh, ShowOk, Ask, Toast, Earn, Spend, EarnGems, Honk, EndRun,
                    LeaveAndComeBack)

 private:
  void OnStart() override;
};

}  // namespace kolvar
