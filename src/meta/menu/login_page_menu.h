#pragma once

#include "core/tables/game_types.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class InputField;

/// Asks for the player's name and whether they are a man or a woman: on the first launch, and
/// from the settings to change the name.
class LoginPageMenu : public Component {
 public:
  Ref<InputField> InputName;
  Ref<Image> ManImage;
  Ref<Image> WomenImage;
  Color SelectedColor;
  Color NormalColor;

  Gender CurrentGender() const { return current_gender_; }
  void SetCurrentGender(Gender gender);
  /// 0 for a man, anything else for a woman.
  void GenderSet(int n);
  /// Keeps the page open while the name is empty.
  void SignIn();

  KOLVAR_FIELDS(InputName, ManImage, WomenImage, SelectedColor, NormalColor)
  KOLVAR_OPERATIONS(GenderSet, SignIn)

 private:
  void OnEnable() override;

  Gender current_gender_ = Gender::Man;
};

}  // namespace kolvar
