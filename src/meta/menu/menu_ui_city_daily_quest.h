#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Text;

/// Today's quest on the city map: what is left of it, its reward, and a way to skip it.
class Menu_UI_City_DailyQuest : public Component {
 public:
  Ref<Text> QuestTitleText;
  Ref<Text> SkipText;
  Ref<Text> RewardCoinText;
  Ref<Node> TickObj;
  Ref<Node> TommorowObj;
  Ref<Node> SkipButtonObj;
  Ref<Node> ClaimButtonObj;

  void Refresh();
  void ClaimCoin();
  void OnSkipClick();

  KOLVAR_FIELDS(QuestTitleText, SkipText, RewardCoinText, TickObj, TommorowObj, SkipButtonObj,
                ClaimButtonObj)
  KOLVAR_OPERATIONS(Refresh, ClaimCoin, OnSkipClick)

 private:
  void OnStart() override;
  void OnEnable() override;

  bool started_ = false;
};

}  // namespace kolvar
