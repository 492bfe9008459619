#pragma once

#include <string>
#include <vector>

#include "core/boot/scene_controller.h"
#include "engine/base/math.h"
#include "story/street/buy_item.h"
#include "story/street/interactive_point.h"

namespace kolvar {

class InteractivePoint;
class Story_AmbientSfx;
class Story_BlackLoading;
class Story_Camera;
class Story_CharacterMove;
class Story_Input;
class Story_Pause;
class Story_ShopPage;
class Story_Sky;

/// The walking scene: a street in which Babak walks left and right, meets people and places,
/// and leaves for a driving day or the menu. Whatever takes the character over pushes a freeze
/// and pops it once; the walk buttons come back when every freeze is gone.
class Story_GamePlay : public SceneController {
 public:
  enum class CharacterState { Freeze, Free };

  static inline Ref<Story_GamePlay> Instance;

  Ref<Story_CharacterMove> MyCharacter;
  Ref<Story_Camera> MyCamera;
  Ref<Story_Input> _input;
  Ref<Story_Pause> _pause;
  Ref<Story_BlackLoading> BlackLoading;
  Ref<Story_Sky> _sky;
  Ref<Story_ShopPage> ShopPage;
  std::vector<CharacterState> lastCharacterState;  ///< The freeze stack.
  CharacterState CurrentChracterState = CharacterState::Free;
  Vec3 DefaultSpawnPos{0};
  Vec3 CarSpawnPos{0};  ///< Its x is where the character stands beside the parked car.
  Ref<Story_AmbientSfx> Ambient;
  Ref<InteractivePoint> CurrentPoint;  ///< The zone whose job runs or is about to.
  bool PlayerGoingToPos = false;
  /// The street's markers and signs, which would show over a place that is open.
  Ref<Node> StreetOverlay;

  void FreezeCharacter();
  void UnFreeze();
  bool CanMove() const { return CurrentChracterState == CharacterState::Free; }
  /// Where the character stands: every zone and script measures from it.
  Vec3 PlayerPosition() const;

  void Pause();
  void UnPause();

  /// A zone was walked into (`is_auto`), or its marker was tapped.
  void SetCurrentZone(InteractivePoint* zone, bool is_auto);
  void SetNullCurrentZone(InteractivePoint* zone);
  void DoCurrentZoneJob(int index) { DoZoneJob(index); }
  void ActiveZoneJobIsDone(InteractivePoint* zone, int index_of_job);

  void PlayerGoToPos(Vec3 position, Callback<> end);
  void EndPlayerGoToPos();

  /// `end` hears true only once the coins are paid, and false when the player cancels.
  void ShowShop(const BuyItem& item, Callback<bool> end);
  /// Opens a place behind the black cover and calls `end` once it has closed and the cover has
  /// lifted. Refused, with false, while another place is open or opening.
  bool PlayAdditive(const std::string& name, Callback<> end);

  void GoSkyCycle();

  // The street takes no part in these; question menus and triggers ask for them.
  void CharacterLookAtPoint(Vec3 /*point*/) {}
  void PlayConversation(const Asset<Conversation::ConversationData>& /*conversation*/) {}
  void ClearLog() {}

  KOLVAR_FIELDS(MyCharacter, MyCamera, _input, _pause, BlackLoading, Optional(_sky), ShopPage,
                DefaultSpawnPos, CarSpawnPos, Optional(Ambient), Optional(StreetOverlay))
  KOLVAR_OPERATIONS(Pause, UnPause, DoCurrentZoneJob, EndPlayerGoToPos, GoSkyCycle)

 private:
  void OnSceneCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

  void Select();
  void DoZoneJob(int index);

  bool additive_open_ = false;  ///< From the request until the cover has lifted again.
};

}  // namespace kolvar
