#pragma once

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/scene/component.h"

namespace kolvar {

class Text;

/// The last page of a run: its statistics, the like bonus, the like chest, the total counted up
/// and, on a story day, the car owner's share taken from it.
class GamePlay_UI_GameOver : public Component {
 public:
  Ref<Text> TimeText, PassengerCoinText, NearMissText, EmptyRoadText, PassengerCountText,
      ShipmentCountText, LikeCountText, CoinEnvText;
  Ref<Text> AllCoinText;
  Ref<Text> GhaderCutText;  ///< The owner's share.
  Ref<Node> RestartButtonObj, StoreButtonObj, MenuButtonObj, StoryRestartButtonObj,
      NeighbourhoodButtonObj;
  Ref<Node> GhaderCutObj;  ///< The share's line.
  Ref<Node> GhaderObj;     ///< The owner himself.
  Ref<SoundSource> StartGameOverSfx;
  std::string LikeBoxLine1, LikeBoxLine2;  ///< What the chest's button explains.

  bool storyCutIsAvailble = false;

  /// The show animation's event.
  void StarAllCoin();

  void OnMenuClick();
  void OnRestartClick();
  void OnStoreClick();
  void OnStoryRestartClick();
  void OnBackToNeighbourhoodClick();
  void OnLikeBoxClick();

  KOLVAR_FIELDS(TimeText, PassengerCoinText, NearMissText, EmptyRoadText, PassengerCountText,
                ShipmentCountText, LikeCountText, CoinEnvText, AllCoinText, GhaderCutText,
                RestartButtonObj, StoreButtonObj, MenuButtonObj, StoryRestartButtonObj,
                NeighbourhoodButtonObj, GhaderCutObj, GhaderObj, StartGameOverSfx, LikeBoxLine1,
                LikeBoxLine2)
  KOLVAR_OPERATIONS(StarAllCoin, OnMenuClick, OnRestartClick, OnStoreClick, OnStoryRestartClick,
                    OnBackToNeighbourhoodClick, OnLikeBoxClick)

 private:
  /// A number that eases from 0 to its target.
  struct CountUp {
    int value = 0;
    int target = 0;
    float elapsed = 0;
    float duration = 0;
    bool running = false;
    Callback<> end;

    void Begin(int to, float seconds, Callback<> on_end = nullptr);
    /// Gives whether it moved.
    bool Step(float dt);
  };

  void OnEnable() override;
  void OnFrame() override;
  Sequence TakeShare();
  int GrossTotal() const;
  float StoryCut() const;
  void WriteCounts();

  CountUp all_;
  CountUp share_;
};

/// Opens the currency shop on its free coins.
class GP_UI_GO_FreeCoin : public Component {
 public:
  void OnClick();

  KOLVAR_OPERATIONS(OnClick)
};

}  // namespace kolvar
