/*
 * Runs the street scene: places the character, hands control to the zones they meet, and takes it
 * back when a zone's job ends. A chosen zone becomes CurrentPoint, may first be walked to, and is
 * then selected, which freezes the character until ActiveZoneJobIsDone pops that freeze. Zones and
 * places share the freeze stack, so a push needs its matching pop. Opening a place is a chain of
 * callbacks: cover shown, place shown, place closed, cover lifted.
 */
#include "story/street/story_game_play.h"

#include <cmath>
#include "core/boot/main_manager.h"
#include "core/storage/coin_system.h"

#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "run/control/story_database.h"
#include "run/objects/driver.h"
#include "story/events/story_data.h"
#include "story/street/story_additive.h"
#include "story/street/story_character_move.h"
#include "story/street/story_dressing.h"
#include "story/street/story_ip_manager.h"
#include "story/street/story_walk_ui.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_GamePlay, SceneController)

namespace {

/// A tapped point nearer than this runs without a walk first.
constexpr float kNearEnough = 0.2f;

}  // namespace

void Story_GamePlay::OnStart() {
  SceneController::OnStart();
  if (!MainManager::Instance) return;
  CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsShowen);

  Vec3 spawn = DefaultSpawnPos;
  const auto& check_point = StoryData::Instance->GetCurrentCheckpoint();
  // A checkpoint's own position wins over the parked car, and either one replaces x alone; y and z
  // stay those of DefaultSpawnPos.
  if (check_point.SpawnCustomPos) {
    spawn.x = check_point.CustomX;
  } else if (MainManager::Instance->StoryGamePlay_SpawnFromCar) {
    spawn.x = CarSpawnPos.x;
  }
  if (Story_Database::Instance) Story_Database::Instance->ResetDay();
  // The flag has been read above and serves one start; left set, it could put the character beside
  // the car again next time.
  MainManager::Instance->StoryGamePlay_SpawnFromCar = false;
  MyCharacter->Active(spawn);

  MyCamera->CharacterPos = MyCharacter->GetNode();
  MyCamera->SetTarget(Story_Camera::Target::Character);
  MyCamera->SkipToPlayer();
  CurrentChracterState = CharacterState::Free;

  _pause->Deactive();
  ShopPage->Deactive();
  BlackLoading->Root->SetActive(false);
  HideBlackPage();
  if (Ambient) Ambient->PlayOther(Story_AmbientSfx::OtherType::Street);
}

void Story_GamePlay::OnFrame() {
  if (Input::Get().KeyPressed(Key::C)) GoSkyCycle();
}

Vec3 Story_GamePlay::PlayerPosition() const {
  return MyCharacter->MyDriver->MyTransform()->Position();
}

void Story_GamePlay::FreezeCharacter() {
  _input->Hide();
  lastCharacterState.push_back(CurrentChracterState);
  CurrentChracterState = CharacterState::Freeze;
}

void Story_GamePlay::UnFreeze() {
  // Two nested freezes from Free leave Free, Freeze on the stack. The first pop restores Freeze
  // and keeps the buttons hidden; the second restores Free, empties the stack and shows them. On
  // an empty stack the state stays as it is.
  if (!lastCharacterState.empty()) {
    CurrentChracterState = lastCharacterState.back();
    lastCharacterState.pop_back();
  }
  if (lastCharacterState.empty()) _input->Show();
}

void Story_GamePlay::Pause() {
  _input->Hide();
  _pause->Active();
}

void Story_GamePlay::UnPause() {
  _input->Show();
  _pause->Deactive();
}

void Story_GamePlay::SetCurrentZone(InteractivePoint* zone, bool is_auto) {
  if (!zone->GetNode()->IsActiveInWorld()) return SetNullCurrentZone(zone);
  // Choosing a point forgets a walk to another, which would otherwise select that one on arrival.
  EndPlayerGoToPos();
  CurrentPoint = zone;
  if (is_auto) return DoZoneJob(-1);
  if (zone->ForceToWalkNear) {
    const Vec3 near = zone->GetNearPos(PlayerPosition());
    // The distance is taken along x, the one axis PlayerGoToPos uses. With near.x at 5, a player
    // at 4.9 selects at once, while one at 4.5 walks first.
    if (std::abs(near.x - PlayerPosition().x) > kNearEnough) {
      return PlayerGoToPos(near, [this] { Select(); });
    }
  }
  Select();
}

void Story_GamePlay::Select() {
  InteractivePoint* zone = CurrentPoint;
  if (!zone) return;
  // The freeze comes before the job, because a job that calls ActiveZoneJobIsDone from inside
  // DoYourJob needs this entry to pop.
  FreezeCharacter();
  zone->IsSelected = true;
  if (zone->Visual) zone->Visual->SetOpen(true);
  zone->DoYourJob(0);
}

void Story_GamePlay::DoZoneJob(int index) {
  if (!CurrentPoint) return;
  // Walking into a zone passes -1, which runs job 0.
  if (index < 0) index = 0;
  if (!CurrentPoint->DontStopWhenEnterTrigger) {
    MyCharacter->StopMoveToPos();
    PlayerGoingToPos = false;
  }
  CurrentPoint->DoYourJob(index);
}

void Story_GamePlay::ActiveZoneJobIsDone(InteractivePoint* zone, int /*index_of_job*/) {
  zone->IsSelected = false;
  SetNullCurrentZone(zone);
  UnFreeze();
}

void Story_GamePlay::SetNullCurrentZone(InteractivePoint* zone) {
  if (CurrentPoint.Get() == zone && zone->Visual) zone->Visual->SetOpen(false);
  CurrentPoint = nullptr;
}

void Story_GamePlay::PlayerGoToPos(Vec3 position, Callback<> end) {
  PlayerGoingToPos = true;
  MyCharacter->MoveToPos(position.x, Guard(this, [this, end = std::move(end)] {
                           // Cleared before end runs, so that a callback which starts another walk
                           // keeps the flag that walk has raised.
                           PlayerGoingToPos = false;
                           if (end) end();
                         }));
}

void Story_GamePlay::EndPlayerGoToPos() {
  if (!PlayerGoingToPos) return;
  MyCharacter->StopMoveToPos();
  PlayerGoingToPos = false;
}

void Story_GamePlay::ShowShop(const BuyItem& item, Callback<bool> end) {
  ShopPage->Ask(item.Icon, item.FarsiName, item.CoinPrice, std::move(end));
}

bool Story_GamePlay::PlayAdditive(const std::string& name, Callback<> end) {
  auto& places = StoryAdditive::AdditiveSystem::Instance;
  if (additive_open_ || (places && places->IsShowing)) {
    Log::Warning("{} cannot open while another place is open", name);
    return false;
  }
  // Set before the cover starts, so that a second request is refused even while AdditiveSystem has
  // not yet been asked to show this place.
  additive_open_ = true;
  FreezeCharacter();
  BlackLoading->Show(Guard(this, [this, name, end = std::move(end)] {
    if (StreetOverlay) StreetOverlay->SetActive(false);
    StoryAdditive::AdditiveSystem::Instance->Show(
        name, Guard(this, [this, end](bool) {
          if (StreetOverlay) StreetOverlay->SetActive(true);
          BlackLoading->Hide(Guard(this, [this, end] {
            // The lock and the freeze are released before end, so that end may open the next place
            // or push a freeze of its own.
            additive_open_ = false;
            UnFreeze();
            if (end) end();
            if (Ambient) Ambient->PlayOther(Story_AmbientSfx::OtherType::Street);
          }));
        }));
  }));
  return true;
}

void Story_GamePlay::GoSkyCycle() {
  if (!_sky) return;
  _input->Hide();
  MyCamera->Switch();
  _sky->StartCycle(Guard(this, [this] {
    _input->Show();
    MyCamera->Switch();
  }));
}

}  // namespace kolvar
