#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "engine/scene/component.h"
#include "meta/ports.h"

namespace kolvar {

/// The events that belong to each checkpoint of one episode, written down as the story was made.
/// At every launch they rebuild the event store for the saved position.
struct CheckPointData {
  struct CPD {
    std::string Name;  ///< The record's name, "_C_" and the checkpoint's index.
    int CheckPointIndex = 0;
    std::vector<std::string> Events;  ///< In the order they were raised.

    KOLVAR_FIELDS(Name, CheckPointIndex, Events)
  };

  std::string Name;
  /// While set, every new event is written down here. For making the story only: never ship it on.
  bool Recording = false;
  std::vector<CPD> Datas;

  /// Writes down a new event under the checkpoint in which it was raised, unless it is known.
  void AddEvent(int check_point_index, const std::string& event_name);
  /// The events of every checkpoint before `check_point_index`, in record order.
  std::vector<std::string> GetEvents(int check_point_index) const;
  std::vector<std::string> GetAllEvents() const;

  // Tools of the story's makers; nothing to do while the game runs.
  void DeleteEpisode() {}
  void ForceSerialization() {}

  KOLVAR_FIELDS(Name, Recording, Datas)
};

/// Where the player stands in the story: an episode and a checkpoint within it, saved the moment
/// they change. It lives on the boot object and rebuilds the event store when it starts.
class StoryData : public Component, public StoryProgressPort {
 public:
  static inline Ref<StoryData> Instance;

  struct Episode {
    struct CheckPoint {
      std::string VisualName;  ///< A label for the story's makers: "index : Name".
      std::string Name;
      std::string InGameTask;       ///< What the task board shows during it.
      bool SpawnCustomPos = false;  ///< The walking scene starts the character at `CustomX`.
      float CustomX = 0;

      KOLVAR_FIELDS(VisualName, Name, InGameTask, SpawnCustomPos, CustomX)
    };

    std::string Name;
    std::vector<CheckPoint> CheckPoints;
    CheckPointData Data;

    /// A saved value of its own that progress does not use.
    int currentCheckPoint() const;
    void SetcurrentCheckPoint(int value);
    std::vector<std::string> GetAllEvents() const { return Data.GetAllEvents(); }

    KOLVAR_FIELDS(Name, CheckPoints, Data)
  };

  std::vector<Episode> Episodes;
  /// A designer's override of the position that the getters report; ship it off.
  bool IsDebug = false;
  int CurrentEpisodeD = 0;
  int CurrentCheckPointD = 0;

  Event<int, int> OnReachCheckPoint;  ///< The new episode and checkpoint.

  int CurrentEpisode() const { return IsDebug ? CurrentEpisodeD : saved_episode_.Get(); }
  int CurrentCheckPoint() const { return IsDebug ? CurrentCheckPointD : saved_check_point_.Get(); }
  void SetCurrentEpisode(int value) { saved_episode_ = value; }
  void SetCurrentCheckPoint(int value) { saved_check_point_ = value; }

  /// Stands on (episode, checkpoint) and rebuilds the event store for it.
  void Play(int episode, int check_point);
  std::vector<std::string> GetEpisodeEvents(int episode_index, int check_point_index) const;
  /// From the event store: every new event, for the current checkpoint's record.
  void AddEvent(const std::string& event_name);
  /// On to the next checkpoint, or the next episode; the story's last checkpoint is never passed.
  void ReachCheckPoint(bool load_next_checkpoint = false);
  bool IsEnd() const override;
  const Episode::CheckPoint& GetCurrentCheckpoint() const;
  float GetSpawnPos() const { return GetCurrentCheckpoint().CustomX; }

  void CheckContent() override;
  /// Rewrites every checkpoint's label from its place, as the story's makers see it.
  void RefreshVisualNames();

  KOLVAR_FIELDS(Episodes, IsDebug, CurrentEpisodeD, CurrentCheckPointD)
  KOLVAR_OPERATIONS(ReachCheckPoint)

 private:
  void OnCreate() override;
  void OnStart() override;
  /// A position that a damaged save points past the story is brought back inside it.
  void KeepPositionInside();

  Saved<int> saved_episode_{"Story_CurrentEpisode"};
  Saved<int> saved_check_point_{"Story_CurrentCheckPoint"};
};

/// Shows the current checkpoint's task in the walking scene. The text changes when the board's
/// "Dance" animation calls `ChangeText`.
class Story_TaskBoard : public Component {
 public:
  Ref<class Animator> _baseAnimator;
  Ref<class Text> _taskText;

  void Refresh();
  void ChangeText();

  KOLVAR_FIELDS(_baseAnimator, _taskText)
  KOLVAR_OPERATIONS(ChangeText)

 private:
  void OnStart() override;
  void OnDestroy() override;

  std::optional<std::string> next_text_;
};

namespace DataTools {

/// A small store of player data kept beside the story, through the player's saved values.
class PlayerGameData {
 public:
  struct BoolCatch {
    std::string Name;
    bool Bool = false;
  };

  static std::string& PlayerName();
  static std::vector<std::string>& Events();

  static int EventsCount() { return UserData_GetInt("EventsCount"); }
  static int CurrentCheckPoint() { return UserData_GetInt("CurrentCheckPoint"); }
  static int CurrentEpisode() { return UserData_GetInt("CurrentEpisode"); }

  static void LoadPlayer(const std::string& player_name);
  static void Load();
  static void Save();
  static bool GetBool(const std::string& name);
  static void SetBool(const std::string& name, bool value);
  static void ResetCacthes();

 private:
  static int UserData_GetInt(const char* name);
};

}  // namespace DataTools

}  // namespace kolvar
