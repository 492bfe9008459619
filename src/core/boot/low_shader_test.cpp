/*
 * Loads the next scene in the background while a logo fills up with the progress.
 */
#include "core/boot/low_shader_test.h"

#include "core/boot/env_manager.h"
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"

namespace kolvar {

KOLVAR_COMPONENT(LowShaderTest)

namespace {

constexpr float kFillLag = 0.2f;
constexpr float kActivateAbove = 0.8f;
constexpr float kLoaded = 0.9f;  // Where a load holds until it may activate.

}  // namespace

void LowShaderTest::Choose(bool high_graphics) {
  Selected = true;
  EnvManager::HighGraphic = high_graphics;
  BeginLoading();
}

void LowShaderTest::BeginLoading() {
  SelectPurpleObj->SetActive(false);
  LoadingObj->SetActive(true);
  // Reached both at start and after a choice; the check keeps a second load from starting.
  if (!loading_) loading_ = Run(Follow(SceneLoader::LoadAsync(NextScene)));
}

Sequence LowShaderTest::Follow(Ref<SceneLoad> load) {
  while (load) {
    const float progress = load->Progress();
    load->may_activate = progress > kActivateAbove;
    // The fill trails by 0.2, so progress 0.5 shows 0.3, then jumps to 0.9 once the load holds.
    LogoLoaderImage->fill = progress >= kLoaded ? kLoaded : Clamp01(progress - kFillLag);
    co_await NextFrame();
  }
  LogoLoaderImage->fill = 1;
}

}  // namespace kolvar
