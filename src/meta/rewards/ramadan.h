#pragma once

#include <string>
#include <vector>

#include "car/ports.h"
#include "engine/scene/component.h"
#include "run/ports.h"

namespace kolvar {

class Animator;
class Text;

/// The Ramadan event's three pieces of interface: its page in the menu, the passenger counter of
/// an event run, and the page that ends a run whose target was met. They outlive every scene.
class RamadanMenu : public Component, public SeasonMenuPort {
 public:
  Ref<Node> MenuObj;
  Ref<Node> CounterObj;
  Ref<Node> GameOverObj;
  Ref<Node> M_ActiveLayout, M_TodayIsEnd, M_EndOfDaysObj;
  Ref<Node> M_PlayButtonObj, M_GetRewardButtonObj;
  Ref<Text> M_TargetText, M_CurrentText, M_RewardText;
  Ref<Text> C_Text;
  Ref<Animator> LogoAnimator;  ///< Has the trigger "Shake".

  void ActiveMenu();
  void Menu_OnCloseButtonClick() { MenuObj->SetActive(false); }
  void OnPlayClick();
  void OnGetRewardClick();
  void OnGameOver_ButtonClick();
  void ShowCounter() override;
  void HideCounter() override { CounterObj->SetActive(false); }
  void HideGameOver() override { GameOverObj->SetActive(false); }
  void RefreshCounter();
  void ShakeCounter();
  void OpenGameOver();

  KOLVAR_FIELDS(MenuObj, CounterObj, GameOverObj, M_ActiveLayout, M_TodayIsEnd, M_EndOfDaysObj,
                M_PlayButtonObj, M_GetRewardButtonObj, M_TargetText, M_CurrentText, M_RewardText,
                C_Text, LogoAnimator)
  KOLVAR_OPERATIONS(ActiveMenu, Menu_OnCloseButtonClick, OnPlayClick, OnGetRewardClick,
                    OnGameOver_ButtonClick)

 private:
  void OnCreate() override { SeasonMenuPort::Attached = this; }
};

/// The Ramadan event: a list of days, each with passengers to deliver in event runs and coins to
/// claim, one day at most for each day of the calendar.
class RamadanSystem : public Component, public SeasonPort {
 public:
  struct Day {
    std::string Name;  ///< Begins the day's saved keys.
    int PassengerCount = 5;
    int CoinReward = 0;
    int GemReward = 0;

    int PassengerDoneCount() const;
    void SetPassengerDoneCount(int count) const;
    bool IsDone() const;
    void SetIsDone(bool done) const;
    int DoneDay() const;
    void SetDoneDay(int day) const;
    bool IsRewarded() const;
    void SetIsRewarded(bool rewarded) const;

    KOLVAR_FIELDS(Name, PassengerCount, CoinReward, GemReward)
  };

  static inline Ref<RamadanSystem> Instance;

  Ref<RamadanMenu> Menu;
  std::vector<Day> Days;
  int FakeAddDay = 0;

  int CurrentActiveDay = -1;  ///< The day that can be played now; -1 none today, -2 all over.
  bool TodayIsEnd = false;
  bool DaysAreEnd = false;

  int CurrentIndex() const;
  void SetCurrentIndex(int index) const;
  int LastDayDone() const;
  void SetLastDayDone(int day) const;
  int GetToday() const;

  void Check();
  const Day* GetCurrentDay() const;
  void PlayToday();
  void GetReward();
  void AddPassenger(int count, Callback<bool> on_day) override;
  void OpenGameOver() override { Menu->OpenGameOver(); }
  /// Names the days and sets each reward from its index and target.
  void Menu_SetRewards();

  KOLVAR_FIELDS(Menu, Days, FakeAddDay)
  KOLVAR_OPERATIONS(Check, PlayToday, GetReward, Menu_SetRewards)

 private:
  void OnCreate() override;
  void OnStart() override { Check(); }
};

}  // namespace kolvar
