/*
 * Fills the sign-in page from the stored player whenever it is enabled, and writes name and gender
 * back only when SignIn gets past the empty-name check. Until then the choice lives in
 * current_gender_, which the next opening overwrites.
 */
#include "meta/menu/login_page_menu.h"

#include "core/storage/player_info.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "meta/menu/menu.h"

namespace kolvar {

KOLVAR_COMPONENT(LoginPageMenu)

void LoginPageMenu::OnEnable() {
  const PlayerInfo::User& user = PlayerInfo::Instance->MyUser;
  InputName->SetValue(user.Name);
  SetCurrentGender(user.Gender == 0 ? Gender::Man : Gender::Women);
}

void LoginPageMenu::SetCurrentGender(Gender gender) {
  current_gender_ = gender;
  const bool woman = gender == Gender::Women;
  WomenImage->color = woman ? SelectedColor : NormalColor;
  ManImage->color = woman ? NormalColor : SelectedColor;
}

void LoginPageMenu::GenderSet(int n) { SetCurrentGender(n == 0 ? Gender::Man : Gender::Women); }

void LoginPageMenu::SignIn() {
  const std::string& name = InputName->Value();
  if (name.empty()) return;  // Blanks alone are a name, as typed.

  PlayerInfo::User& user = PlayerInfo::Instance->MyUser;
  user.Name = name;
  user.Gender = static_cast<int>(current_gender_);
  GetNode()->SetActive(false);
  // After a rename from the settings the menu only plays its click and hides the page again; the
  // first car follows just on a first launch.
  if (Menu::Instance) Menu::Instance->OnSignNameForFirstTime();
}

}  // namespace kolvar
