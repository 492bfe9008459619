#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

class Camera;
class Canvas;
class Text;
class MiniGames_EndPage;

namespace Additive {

class AdditiveBase;

/// Loads a mini-game's scene on top of the run and tells the run when it is over. The mini-game
/// shows once both its scene has started and the run's intro has ended, whichever comes last.
/// Content names it MiniGamesHost.
class AdditiveSystem : public Component {
 public:
  static inline Ref<AdditiveSystem> Instance;

  Ref<AdditiveBase> CurrentObject;  ///< The loaded mini-game's root, or none.
  bool IsLaoded = false;            ///< A scene was asked for and has not closed yet.
  bool IsShowing = false;
  bool showReserved = false;  ///< Showing was asked for before the scene's root registered.

  /// Ignored while one is loaded. `on_end` hears whether the mini-game was won.
  void Load(const std::string& scene_name, Callback<bool> on_end);
  void Show();
  /// Destroys the mini-game and reports its end, once.
  void Hide(AdditiveBase* so, bool is_done);
  /// A root that has started: shows it if showing was reserved.
  void AdditivieBaseLoaded(AdditiveBase* ab);
  /// Destroys what is loaded without reporting an end.
  void KillAllAdditives();

 private:
  void OnCreate() override { Instance = this; }

  Callback<bool> _onEnd;
};

/// The root component of a mini-game's scene: its camera, its canvas, the prize and the ways out.
class AdditiveBase : public Component {
 public:
  Ref<Camera> MyCamera;
  Ref<Node> MyCameraObj;           ///< Switched on when the mini-game shows.
  Ref<Canvas> MyCanvas;            ///< Enabled when the mini-game shows.
  Ref<MiniGames_EndPage> EndPage;  ///< The reward page, once won.
  Ref<Node> TitlePanelObj;
  Ref<Text> RewardValueText;
  int WinCoin = 0;
  int WinHonor = 0;
  int CloseHonorLost = 0;       ///< Honour lost by giving up.
  Ref<Node> CameraParticleObj;  ///< A celebration in front of the camera, shown with the prize.

  /// Registers with the host, which shows it at once if the intro is already over.
  virtual void Init();
  virtual void Show();
  /// The player has won: the prize page, whose button pays and ends the mini-game.
  virtual void ShowEnd(int coin, int honor);
  virtual void EndAdditive(bool is_done);
  virtual void EndAdditive() { EndAdditive(false); }

  /// The quit button: asks first, and costs honour.
  void CloseMiniGame();
  void DeactiveTitle();

  KOLVAR_FIELDS(Optional(MyCamera), MyCameraObj, MyCanvas, TitlePanelObj, RewardValueText, WinCoin,
                WinHonor, CloseHonorLost, Optional(CameraParticleObj))
  KOLVAR_OPERATIONS(CloseMiniGame, DeactiveTitle)

 protected:
  /// Derived versions call this first, or at the point their rules say.
  void OnStart() override;
  /// The mini-game's scene was opened alone, without the game around it.
  static bool IsOnItsOwn();
};

}  // namespace Additive
}  // namespace kolvar
