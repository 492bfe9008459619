/*
 * Asks in a message box whether to leave the run for the tutorial and starts it on a yes; a no
 * changes nothing.
 */
#include "core/boot/main_manager.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "run/control/game_play.h"

namespace kolvar {

void GamePlay::OnClick_PlayTutorial() {
  MessageBox* box = MessageBox::Instance;
  if (!box) return;
  box->AskMeessage(
      PersianLang::GetText("آیا می‌خواهید بازی را ترک کنید و"),
      PersianLang::GetText("آموزش را انجام دهید؟"), [](bool yes) {
        if (yes && MainManager::Instance) MainManager::Instance->PlayTutorial();
      });
}

}  // namespace kolvar
