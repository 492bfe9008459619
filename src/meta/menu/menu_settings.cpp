/*
 * Shows the settings page and passes changes from its controls straight to the managers. Active
 * fills the controls from the current values, and the handlers ignore the changes this causes
 * while filling_ is set. Volumes are kept in decibels and turned into slider positions and back.
 */
#include "meta/menu/menu_settings.h"

#include "core/boot/env_manager.h"
#include "core/boot/main_manager.h"
#include "core/boot/main_music.h"
#include "core/online/server_system.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(Menu_Settings)

void Menu_Settings::Active() {
  MainMusic::Instance->Click();
  Page->SetActive(true);
  const ServerSystem& server = *ServerSystem::Instance;
  VersionText->text = "Version: " + Application::Version() + " - " + server.cavroTitleID.Get() +
                      "QV7" + server.CavroID;

  MainManager& manager = *MainManager::Instance;
  filling_ = true;
  // A level of -20 dB puts the slider at (-20 + 80) / 80 = 0.75.
  MusicSlider->SetValue(SliderOf(manager.AudioVolume_Musics));
  SfxSlider->SetValue(SliderOf(manager.AudioVolume_Sfxs));
  DialogueSlider->SetValue(SliderOf(manager.AudioVolume_Dialogues));
  HighGraphicToggle->SetOn(EnvManager::HighGraphic);
  filling_ = false;

  PaintCameraButtons();
  // DebugMode is a scene field as well, so this page can show without any taps.
  DebugPage->SetActive(DebugMode);
}

void Menu_Settings::OnChangeMusicVolume() {
  if (filling_) return;
  // The way back from SliderOf: a slider at 0.75 stores (1 - 0.75) * -80 = -20 dB.
  MainManager::Instance->AudioVolume_Musics = DecibelsOf(MusicSlider->Value());
  MainManager::Instance->RefreshAudioMixer();
}

void Menu_Settings::OnChangeSfxVolume() {
  if (filling_) return;
  MainManager::Instance->AudioVolume_Sfxs = DecibelsOf(SfxSlider->Value());
  MainManager::Instance->RefreshAudioMixer();
}

void Menu_Settings::OnChangeDialogueVolume() {
  if (filling_) return;
  MainManager::Instance->AudioVolume_Dialogues = DecibelsOf(DialogueSlider->Value());
  MainManager::Instance->RefreshAudioMixer();
}

void Menu_Settings::LowShader_OnClickChange() {
  if (filling_) return;
  EnvManager::HighGraphic = HighGraphicToggle->IsOn();
}

void Menu_Settings::OnCameraButtonClick(int i) {
  if (i == MainManager::Instance->CurrentCameraIndex()) return;
  MainManager::Instance->SetCurrentCameraIndex(i);
  PaintCameraButtons();
}

void Menu_Settings::PaintCameraButtons() {
  const int chosen = MainManager::Instance->CurrentCameraIndex();
  // All the buttons are repainted, so the earlier choice loses its colour. If no button has the
  // chosen index, none is lit.
  for (int i = 0; i < std::ssize(CameraButtons); ++i) {
    CameraButtons[i]->color = i == chosen ? CameraButtonActiveColor : CameraButtonDeactiveColor;
  }
}

void Menu_Settings::OnChangeNameClick() {
  MainMusic::Instance->Click();
  // The sign-in page reloads the stored name and gender when it is enabled, so nothing is passed
  // to it.
  LoginPage->SetActive(true);
}

void Menu_Settings::OnDebugButtonClick() {
  // The count rises before the test, so seven taps do nothing and the eighth opens the page. Taps
  // need not be quick, as nothing here resets the count.
  if (++taps_ <= kTapsToDebug) return;
  DebugMode = true;
  DebugPage->SetActive(true);
}

}  // namespace kolvar
