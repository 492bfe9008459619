/*
 * Handles the buttons of the rating page and the stories page, which lead to a store, a story run
 * or a message.
 */
#include "meta/menu/menu_pages.h"

#include "core/boot/main_manager.h"
#include "core/storage/player_info.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "meta/ports.h"

namespace kolvar {

KOLVAR_COMPONENT(RatePage)
KOLVAR_COMPONENT(Menu_Stories)

void RatePage::OnClickOk() {
  Page->SetActive(false);
  // Pressing OK already counts as having rated; nothing here reads back what the player does in
  // the rate window.
  PlayerInfo::Instance->SetIsRated();
  MainManager::Instance->OpenRateWindow();
}

namespace {

// With no story progress attached the story counts as unfinished, so Babak's button starts it.
bool IsStoryOver() { return StoryProgressPort::Attached && StoryProgressPort::Attached->IsEnd(); }

}  // namespace

void Menu_Stories::Active() {
  Page->SetActive(true);
  BabakDoneObj->SetActive(IsStoryOver());
}

void Menu_Stories::OnBabakStoryClick() {
  if (IsStoryOver()) {
    MessageBox::Instance->ShowMessage(PersianLang::GetText("داستان بابک را تمام کردی!"), "");
  } else {
    MainManager::Instance->ShowStoryGamePlay(false);
  }
}

void Menu_Stories::OnNasrinClick() {
  // Tells the player that Nasrin's story is coming soon and to wait for it.
  MessageBox::Instance->ShowMessage(PersianLang::GetText("داستان نسرین بزودی اضافه میشه..."),
                                    PersianLang::GetText("منتظرش باش!"));
}

void Menu_Stories::OnOrvandelClick() {
  // Each of these stores has its own link; under another store the button does nothing.
  switch (MainManager::Instance->Store) {
    case TargetStore::Myket:
      Application::OpenUrl(Orvandel_Myket);
      break;
    case TargetStore::CafeBazaar:
      Application::OpenUrl(Orvandel_Cafe);
      break;
    default:
      break;
  }
}

}  // namespace kolvar
