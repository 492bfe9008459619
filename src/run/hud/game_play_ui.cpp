/*
 * Decides which of the run's pages are on show. Init subscribes to the run's and the car's
 * changes, and both lead to Apply, which works out the pages from the current state and not from
 * the event. Within GamePlay the car's state chooses the driving pages through ApplyCarState. The
 * quest panel works the other way as well: closing it in QuestDone sends the run on to game over.
 */
#include "run/hud/game_play_ui.h"

#include "core/boot/main_manager.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "core/quests/quests_done_panel.h"
#include "core/storage/coin_system.h"
#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "run/hud/car_info_page.h"
#include "run/hud/extras_pages.h"
#include "run/hud/hud_run.h"
#include "run/hud/near_miss.h"
#include "run/hud/second_chance.h"
#include "run/hud/section_signs.h"
#include "run/ports.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI)

using GameState = GamePlay::GameState;

void GamePlay_UI::Init() {
  HudRun* run = HudRun::Attached;
  if (!run) return;
  // Init may be called again: the handlers are added once, while the coin display and the pages
  // are refreshed each time.
  if (!listening_) {
    run->RunStateChanged().Add(this, &GamePlay_UI::Instance_OnChangeGameState);
    run->CarStateChanged().Add(this, &GamePlay_UI::MyCar_OnChangeState);
    if (QuestDonePage) QuestDonePage->OnClose.Add(this, &GamePlay_UI::QuestDonePage_OnClose);
    listening_ = true;
  }
  if (CoinSystem::Instance) CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsShowen);
  // Catches up with states that were set before the handlers were added.
  Refresh();
}

void GamePlay_UI::OnDestroy() {
  // Only an interface that subscribed has anything to undo, and the run must still be attached to
  // remove the handlers from it.
  if (!listening_ || !HudRun::Attached) return;
  if (Honor::Instance) Honor::Instance->HideUI();
  HudRun::Attached->RunStateChanged().Remove(this);
  HudRun::Attached->CarStateChanged().Remove(this);
  if (QuestDonePage) QuestDonePage->OnClose.Remove(this);
}

void GamePlay_UI::QuestDonePage_OnClose() {
  HudRun* run = HudRun::Attached;
  // The state test matters because Apply also closes the panel in GamePlay and GameOver, and a
  // close there must not ask for the run's end.
  if (run && run->RunState() == GameState::QuestDone) run->EndGame_ReadyForGameOver();
}

void GamePlay_UI::CloseQuestsDone() {
  if (QuestDonePage) QuestDonePage->Deactivate();
}

// Safe to repeat for the same state except where state_changed is tested or a page counts its
// calls, as the extras page does.
void GamePlay_UI::Apply(bool state_changed) {
  HudRun* run = HudRun::Attached;
  if (!run) return;
  const GameState state = run->RunState();

  // Each row: second chance, game over, canvas, out of fuel, refuel. The refuel page and the
  // canvas are left alone where a row says nothing.
  TryAgainPage->SetActive(state == GameState::TryAgain);
  GameOverPage->SetActive(state == GameState::GameOver);
  // QuestDone keeps the canvas as the state before it left it.
  if (state != GameState::QuestDone) {
    MyCanvas->SetEnabled(state != GameState::Cinematic && state != GameState::MiniGame &&
                         state != GameState::RefillFuel);
  }
  if (state == GameState::TryAgainFuel) {
    TryAgainFuelPage->Active();
  } else {
    TryAgainFuelPage->Deactive();
  }
  if (state == GameState::RefillFuel) {
    // The refuel page is opened in RefillFuel and closed on other states, but GameOver and
    // QuestDone leave it alone.
    RefillFuelPage->Active();
  } else if (state != GameState::GameOver && state != GameState::QuestDone) {
    RefillFuelPage->Deactive();
  }

  // The honour meter shows only while driving, and not in a seasonal run, which has its
  // passenger counter there instead.
  const bool seasonal = MainManager::Instance && MainManager::Instance->IsRamdanGame;
  if (Honor::Instance) {
    if (state == GameState::GamePlay && !seasonal) {
      Honor::Instance->ShowUI();
    } else {
      Honor::Instance->HideUI();
    }
  }
  SeasonMenuPort* season = SeasonMenuPort::Attached;
  switch (state) {
    case GameState::GamePlay:
      if (season) {
        if (seasonal) {
          season->ShowCounter();
        } else {
          season->HideCounter();
        }
      }
      CloseQuestsDone();
      // Runs only in GamePlay, so a car that changes state under an offer or the quest panel
      // cannot bring the driving pages back.
      ApplyCarState();
      break;
    case GameState::TryAgain:
    case GameState::TryAgainFuel:
      // An offer stands alone over its cover: the pedals under it could not be pressed anyway.
      ShowDrivingPages(false, false, false);
      break;
    case GameState::GameOver:
      CloseQuestsDone();
      break;
    case GameState::QuestDone:
      // Clears the driving pages on every pass, even when the panel itself is not opened again.
      ShowDrivingPages(false, false, false);
      // Only entering the state opens it: a car that changes state meanwhile must not open the
      // panel again over the player's answer.
      if (state_changed && QuestDonePage && QuestManager::Instance) {
        QuestManager& quests = *QuestManager::Instance;
        QuestDonePage->Activate(quests.Item(0).Finished(), quests.Item(1).Finished(),
                                quests.Item(2).Finished());
      }
      break;
    default:
      break;
  }
}

void GamePlay_UI::ShowDrivingPages(bool start, bool controls, bool driver) {
  StartPage->SetActive(start);
  ControllPage->SetActive(controls);
  DriverPage->SetActive(driver);
}

// Needs an attached run, which Apply has already checked.
void GamePlay_UI::ApplyCarState() {
  HudRun* run = HudRun::Attached;
  if (!run->HasCar()) return;
  switch (run->CarCurrentState()) {
    case CarState::Off:
      ShowDrivingPages(true, false, false);
      CarInfoPage->Refresh();
      // Each pass with the engine off uses up one of the extras page's showings, whether a state
      // change or a plain Refresh led here. With a limit of 2, the third pass hides the offers.
      StaringExtrasPage->Active();
      if (DriverCardPort::Attached) DriverCardPort::Attached->Show();
      break;
    // The start page stays up, but its contents are not refreshed, so no showing of the extras is
    // spent.
    case CarState::Starting:
      ShowDrivingPages(true, false, false);
      break;
    case CarState::DriverOut:
      ShowDrivingPages(false, false, true);
      break;
    // Slides and jumps leave the pages as they were, so controls on show do not change in
    // mid-manoeuvre.
    case CarState::RotateSlide:
    case CarState::Fly:
      break;
    // States without a case of their own get the driving controls.
    default:
      ShowDrivingPages(false, true, false);
      break;
  }
}

// The calls from here on are passed straight to their pages and do not depend on the run's state.
void GamePlay_UI::ShowNearMiss(const std::string& text, Node& object) {
  NearMiss->Show(text, object);
}

void GamePlay_UI::ActiveSectionSigns(const RoadSection& section) {
  MySectionSings->Active(section);
}

void GamePlay_UI::SectionSignShake() { MySectionSings->GetTicket(); }

void GamePlay_UI::PlayPoliceSiren() { PoliceSirenObj->SetActive(true); }

void GamePlay_UI::StopPoliceSiren() { PoliceSirenObj->SetActive(false); }

}  // namespace kolvar
