/*
 * Freezes the game by setting the time scale to 0 and swaps the pause button for the page.
 * Resuming undoes both, while restarting and leaving tell the attached run before asking
 * MainManager for the next scene. The radio and camera buttons act on their owners and then
 * refresh the page from the owners' state. Whether this is a story game decides which exit button
 * shows and where restart and exit lead.
 */
#include "run/hud/pause_page.h"

#include "core/boot/main_manager.h"
#include "core/quests/timing_items.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "run/hud/hud_run.h"
#include "run/hud/radio_player.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_Pause)

namespace {

bool IsStoryGame() { return MainManager::Instance && MainManager::Instance->IsStoryGame; }

}  // namespace

void GamePlay_Pause::OnStart() {
  // The time scale is global, so a scene must not start with one left at 0.
  Time::SetScale(1);
  PausePage->SetActive(false);
  ResumePage->SetActive(true);
  NeighbourhoodButtonObj->SetActive(IsStoryGame());
  MainMenuButtonObj->SetActive(!IsStoryGame());
}

void GamePlay_Pause::OnPauseClick() {
  Time::SetScale(0);
  PausePage->SetActive(true);
  ResumePage->SetActive(false);
  RefreshPausePageUI();
  if (TimingItems::Instance) TimingItems::Instance->Save();
}

void GamePlay_Pause::RefreshPausePageUI() {
  const bool muted = Radio->IsMute();
  const Color color = muted ? TurnOffColor : TurnOnColor;
  RadioPowerButtonImg->color = color;
  RadioPowerButtonText->color = color;
  // The label names what a press will do, so a muted radio offers to turn on.
  RadioPowerButtonText->text = muted ? TurnOnLabel : TurnOffLabel;
  RadioNextButton->interactable = !muted;
  RefreshCameraButtons();
}

void GamePlay_Pause::RefreshCameraButtons() {
  // Without a MainManager, layout 0 counts as the current one.
  const int current = MainManager::Instance ? MainManager::Instance->CurrentCameraIndex() : 0;
  for (int i = 0; i < static_cast<int>(CameraButtons.size()); ++i)
    CameraButtons[i]->color = i == current ? CameraButtonActiveColor : CameraButtonDeactiveColor;
}

void GamePlay_Pause::OnCameraButtonClick(int index) {
  const int current = MainManager::Instance ? MainManager::Instance->CurrentCameraIndex() : 0;
  if (index == current) return;
  // An attached run gets the request first; the manager is set directly only when there is none.
  if (HudRun::Attached) {
    HudRun::Attached->SetCameraLayout(index);
  } else if (MainManager::Instance) {
    MainManager::Instance->SetCurrentCameraIndex(index);
  }
  RefreshCameraButtons();
}

void GamePlay_Pause::OnRadioPowerClick() {
  // Flipped before the refresh, which reads the mute state back from the radio.
  Radio->SetIsMute(!Radio->IsMute());
  RefreshPausePageUI();
}

void GamePlay_Pause::OnRadioNextClick() { Radio->MyAudioSource->Stop(); }

void GamePlay_Pause::OnResumeClick() {
  Time::SetScale(1);
  PausePage->SetActive(false);
  ResumePage->SetActive(true);
}

void GamePlay_Pause::OnResetClick() {
  // Undoes the pause before the new game is requested, so that it isn't begun with time frozen.
  Time::SetScale(1);
  if (HudRun::Attached) HudRun::Attached->OnExitingGame();
  if (!MainManager::Instance) return;
  if (IsStoryGame()) {
    MainManager::Instance->PlayStoryGame();
  } else {
    MainManager::Instance->PlayGame();
  }
}

void GamePlay_Pause::OnMainMenuClick() {
  if (HudRun::Attached) HudRun::Attached->OnExitingGame();
  if (MainManager::Instance) {
    if (IsStoryGame()) {
      MainManager::Instance->LoadNeighbourhood();
    } else {
      MainManager::Instance->LoadMainMenu(0);
    }
  }
  // Outside the check, so that time runs again even without a MainManager.
  Time::SetScale(1);
}

}  // namespace kolvar
