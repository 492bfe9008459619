/*
 * Fills the card with the driver's picture, the player's name and the nickname. The texts are read
 * again on each Refresh, but the picture is built once, so a later change of driver does not
 * replace it.
 */
#include "meta/menu/avatar.h"

#include "core/boot/main_manager.h"
#include "core/ports.h"
#include "core/quests/nick_name_settings.h"
#include "core/storage/player_info.h"
#include "core/tables/drivers_db.h"
#include "core/text/persian_lang.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(Avatar)

void Avatar::Show() {
  Panel->SetActive(true);
  Refresh();
}

void Avatar::Refresh() {
  if (!DriverImgObj) {
    // The story's driver is used only when its database is attached; otherwise the player's own
    // choice stands in.
    const bool story = MainManager::Instance->IsStoryGame && StoryDatabasePort::Attached;
    const int index = story ? StoryDatabasePort::Attached->GetCurrentDriver()
                            : static_cast<int>(PlayerInfo::Instance->CurrentDriver);
    const auto& drivers = DriversDB::Instance->Drivers;
    // A failed lookup leaves DriverImgObj empty, so the next Refresh tries again.
    if (HasIndex(drivers, index) && drivers[index].AvatarPrefab) {
      Node* picture = drivers[index].AvatarPrefab.Instantiate(AvatarTransform.Get());
      picture->SetLocalPosition(Vec3(0));
      picture->SetLocalRotation(Quat(1, 0, 0, 0));
      picture->SetLocalScale(1);
      DriverImgObj = picture;
    }
  }
  NameText->text = PersianLang::GetText(PlayerInfo::Instance->MyUser.Name.Get());
  NickNameText->text = NickNameSettings::Instance->CurrentNickname().title;
}

void Avatar::OnDisable() { DestroyComponent(); }

}  // namespace kolvar
