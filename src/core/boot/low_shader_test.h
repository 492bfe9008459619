#pragma once

#include <string>

#include "core/storage/saved.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class SceneLoad;

/// A start-up scene that loads the next one in the background and fills the logo meanwhile.
class LowShaderTest : public Component {
 public:
  Ref<Image> LogoLoaderImage;
  std::string NextScene;
  Ref<Node> SelectPurpleObj;  ///< Asks the player to choose the graphics level.
  Ref<Node> LoadingObj;

  Saved<bool> Selected{"Selected", false, SavedFor::Device};  ///< That question has been answered.

  void OnLogoClick() { Choose(false); }
  void OnPurpleClick() { Choose(true); }

  KOLVAR_FIELDS(LogoLoaderImage, NextScene, SelectPurpleObj, LoadingObj)
  KOLVAR_OPERATIONS(OnLogoClick, OnPurpleClick)

 private:
  void OnStart() override { BeginLoading(); }

  void Choose(bool high_graphics);
  void BeginLoading();
  Sequence Follow(Ref<SceneLoad> load);

  Ref<RunningSequence> loading_;
};

}  // namespace kolvar
