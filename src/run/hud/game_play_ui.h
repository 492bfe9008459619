#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

class Canvas;
class GamePlayUI_SlipDanger;
class GamePlay_UI_CarInfoPage;
class GamePlay_UI_ExtrasPage;
class GamePlay_UI_RefillFuelPage;
class GamePlay_UI_SectionSigns;
class GamePlay_UI_RefreshWhiteScreen;
class GamePlay_UI_TryAgainFuel;
class NearMissPage;
struct RoadSection;
class QuestsDonePanel;

/// The run's interface: which pages show follows from the run's state and the car's.
class GamePlay_UI : public Component {
 public:
  static inline Ref<GamePlay_UI> Instance;

  Ref<Canvas> MyCanvas;
  Ref<GamePlayUI_SlipDanger> SlipDanger;
  Ref<GamePlay_UI_SectionSigns> MySectionSings;
  Ref<GamePlay_UI_RefreshWhiteScreen> WhiteScreen;  ///< Held here for the run.
  Ref<Node> PoliceSirenObj;
  Ref<Node> StartPage;     ///< While the engine is off or starting.
  Ref<Node> ControllPage;  ///< The pedals, the horn and the pad.
  Ref<Node> DriverPage;    ///< While the driver is out of the car.
  Ref<NearMissPage> NearMiss;
  Ref<Node> TryAgainPage;
  Ref<Node> GameOverPage;
  Ref<GamePlay_UI_CarInfoPage> CarInfoPage;
  Ref<GamePlay_UI_ExtrasPage> StaringExtrasPage;
  Ref<GamePlay_UI_TryAgainFuel> TryAgainFuelPage;
  Ref<GamePlay_UI_RefillFuelPage> RefillFuelPage;
  Ref<QuestsDonePanel> QuestDonePage;  ///< The quests finished in the run.
  Template<> MinigameEndPagePrefab;    ///< Held for the mini-games.

  /// Once the run has its car.
  void Init();
  void Refresh() { Apply(false); }
  void QuestDonePage_OnClose();
  /// The car has entered a stretch with a rule or a crossroad.
  void ActiveSectionSigns(const RoadSection& section);
  /// A ticket: the sign shakes.
  void SectionSignShake();
  void ShowNearMiss(const std::string& text, Node& object);
  void PlayPoliceSiren();
  void StopPoliceSiren();

  KOLVAR_FIELDS(MyCanvas, SlipDanger, MySectionSings, WhiteScreen, PoliceSirenObj, StartPage,
                ControllPage, DriverPage, NearMiss, TryAgainPage, GameOverPage, CarInfoPage,
                StaringExtrasPage, TryAgainFuelPage, RefillFuelPage, Optional(QuestDonePage),
                Optional(MinigameEndPagePrefab))
  KOLVAR_OPERATIONS(Refresh, SectionSignShake, PlayPoliceSiren, StopPoliceSiren)

 private:
  void OnCreate() override { Instance = this; }
  void OnDestroy() override;

  void Instance_OnChangeGameState() { Apply(true); }
  void MyCar_OnChangeState() { Apply(false); }
  /// `state_changed` tells a change of the run's state from one of the car's.
  void Apply(bool state_changed);
  void ApplyCarState();
  void ShowDrivingPages(bool start, bool controls, bool driver);
  void CloseQuestsDone();

  bool listening_ = false;
};

}  // namespace kolvar
