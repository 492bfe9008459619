#pragma once

#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class Text;

/// The flying car's page of the main menu: driving a while on several days earns it, or gems buy
/// it at once.
class Menu_FlayingPeykan : public Component {
 public:
  static constexpr char kGoal[] = "FlyingPeykan";

  Ref<Node> Page;
  std::vector<std::string> DayNames;  ///< For 0, 1, 2... days already filled.
  Ref<Node> DayShowerObj;
  Ref<Node> DoneTextObj;
  Ref<Node> BuyButtonObj;
  Ref<Node> ClaimButtonObj;
  Ref<Text> DayText;
  Ref<Image> DayTimeSlider;  ///< Its fill is the share of today's time driven.
  Ref<Text> DayTimeText;
  Ref<Text> GemPriceText;

  void Active();
  void Deactive() { Page->SetActive(false); }
  void Refresh();
  void Buy();
  void ClaimCar();

  KOLVAR_FIELDS(Page, DayNames, DayShowerObj, DoneTextObj, BuyButtonObj, ClaimButtonObj, DayText,
                DayTimeSlider, DayTimeText, GemPriceText)
  KOLVAR_OPERATIONS(Active, Deactive, Refresh, Buy, ClaimCar)
};

/// The league's button: "coming soon", or a countdown to its first day while more than a day is
/// left.
class Menu_LeagueButton : public Component {
 public:
  Ref<Node> ComingSoonObj;
  Ref<Node> TimerObj;
  Ref<Text> TimerText;

  bool IsCounting() const { return isConting; }
  /// Starts counting from `server_time` toward day `start_day` of its year.
  void CountFrom(DateTime server_time, int start_day);

  KOLVAR_FIELDS(ComingSoonObj, TimerObj, TimerText)

 private:
  void OnStart() override;
  void OnFrame() override;

  DateTime now, target;
  bool isConting = false;
  TimeSpan minTimeSpan = TimeSpan::FromDays(1);
  TimeSpan remainingTime;
  float timerTemp = 0;
};

}  // namespace kolvar
