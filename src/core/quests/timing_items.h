#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/declare.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Goals of one form: play a while on each of so many days in a row. A missed day starts the
/// streak again. The run adds the time it spends in play.
class TimingItems : public Component {
 public:
  struct Item {
    std::string Name;  ///< Its saved values are kept under "TI", the name and a suffix.
    int Days = 1;      ///< Filled days in a row that complete the goal.
    int EachDayHourInSeconds = 60;  ///< Seconds of play that fill a day.

    float TodayTimeTemp = 0;  ///< Today's play, ahead of what is saved.
    bool TodayDone = false;

    // Saved, and written at once.
    float TodayTime() const;
    void SetTodayTime(float seconds) const;
    bool IsComplited() const;
    void SetIsComplited(bool done) const;
    int LastDayCounting() const;  ///< The day on which the game last started, or -1.
    void SetLastDayCounting(int day) const;
    int LastDayFilled() const;  ///< The counted day that was last filled, or -1.
    void SetLastDayFilled(int day) const;
    int FilledDays() const;  ///< In the present streak.
    void SetFilledDays(int days) const;
    bool IsRewardTaken() const;
    void SetIsRewardTaken(bool taken) const;

    /// Starts the streak again.
    void Reset();

    KOLVAR_FIELDS(Name, Days, EachDayHourInSeconds)

   private:
    std::string Key(std::string_view suffix) const;
  };

  static inline Ref<TimingItems> Instance;

  std::vector<Item> Items;
  int TestDay = 0;  ///< Days added to today, to try the streaks.

  /// Ignores case and blanks around the name.
  Item* GetItem(std::string_view name);
  /// Seconds of game time in play.
  void AddTime(float seconds);
  /// Stores today's play time of every goal.
  void Save();
  /// Carries each streak over to today. Runs once, as the game starts.
  void Init();

  /// The day of the year, plus `TestDay`.
  int GetTodayOfYear() const;
  /// Days from one day of the year to a later one, across a new year if need be.
  static int Diffrence(int before_day, int after_day);
  static bool IsLeapYear(int year);

  KOLVAR_FIELDS(Items, TestDay)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { Init(); }
};

}  // namespace kolvar
