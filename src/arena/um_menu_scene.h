#pragma once

#include <string>
#include <vector>

#include "core/boot/scene_controller.h"
#include "engine/base/color.h"
#include "engine/content/asset.h"

namespace kolvar {

class Animator;
class Image;
class Sprite;
class Text;
class UM_GM_Page;
class UM_PlayableScene;

/// The arena's menu scene: a carousel of game modes, the page of the chosen mode with a stand on
/// which the player picks one of their own cars, a loading page, and the match itself, which runs
/// in the mode's own scene on top of this one. It also draws the opponents of a match: their
/// names, and a random dressed car for each, saved under ids of their own.
class UM_MenuScene : public SceneController {
 public:
  enum class State { Main, GameInfo, LoadingGame, Game, GameOver };

  /// One mode of play, with its button on the carousel.
  struct GameMode {
    std::string Name;
    std::string FarsiTitle;
    bool IsAvailble = true;
    bool NotVisible = false;  ///< Has no button.
    Asset<Sprite> ButtonSprite;
    Color ButtonColor;
    std::string SceneName;  ///< Loaded on top of the menu.

    KOLVAR_FIELDS(Name, FarsiTitle, IsAvailble, NotVisible, ButtonSprite, ButtonColor, SceneName)
  };

  /// Begins the ids under which the opponents' cars are dressed.
  static constexpr const char* NpcNamePP = "UNC_Car_";

  static inline Ref<UM_MenuScene> Instance;

  std::vector<std::string> Names;  ///< Opponents' names, shaped.
  int NpcPlayerCount = 3;          ///< Opponents in a match.
  std::vector<std::string> CurrentNpcPlayerNames;
  std::vector<int> CurrentNpcCarIndexes;  ///< Into the table of cars, one for each opponent.

  Ref<Animator> BaseBgAnimator;  ///< Bool "Hide" while a match runs.
  Ref<Node> MainPage;
  Ref<UM_GM_Page> GameInfoPage;
  Ref<Node> LoadingGamePage;
  Ref<Text> LoadingGameModeText;
  std::vector<Ref<Text>> OpponentNameTexts;  ///< On the loading page, one for each opponent.
  std::vector<Ref<Image>> OpponentCarImages;
  std::vector<GameMode> GameModes;
  int CurrentMode = 0;
  int PlayerCarIndedx = 0;  ///< Into the player's own cars.
  Ref<UM_PlayableScene> CurrentPlayableScene;

  State CurrentState() const { return current_state_; }
  void SetCurrentState(State state);

  const GameMode& GetCurrentMode() const { return GameModes.at(CurrentMode); }
  void OnSelectMode(int index);
  void SelectCar(int indexOfCar);
  void PlayGame();
  void MakeRandomCars(const std::vector<std::string>& names);
  void LoadGameMode_Scene();
  void OnMapLoaded(UM_PlayableScene& scene);
  /// The match's own leave button ends here: the mode scene closes and the mode page is back.
  void OnMatchEnd(bool exitGame, int rank);
  void ExitFromUM();
  static std::string GetNpcNamePP(int index) { return NpcNamePP + std::to_string(index); }

  KOLVAR_FIELDS(Names, NpcPlayerCount, BaseBgAnimator, MainPage, GameInfoPage, LoadingGamePage,
                LoadingGameModeText, OpponentNameTexts, OpponentCarImages, GameModes)
  KOLVAR_OPERATIONS(PlayGame, ExitFromUM, OnSelectMode, SelectCar)

 private:
  /// A repeated name is drawn again this many times at most.
  static constexpr int kNameRedraws = 31;
  /// A car that may not be an opponent's is drawn again this many times at most.
  static constexpr int kCarRedraws = 31;
  /// Seconds from the loading page to loading the mode.
  static constexpr float kLoadDelay = 0.5f;

  void OnSceneCreate() override;
  void ShowOpponents();
  void OnStart() override;

  State current_state_ = State::Main;
};

}  // namespace kolvar
