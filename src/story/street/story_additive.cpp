/*
 * Shows one scene at a time over the street. Show loads the scene and hides the black cover, and
 * the scene's AdditiveBase then registers itself from Init. Its EndAdditive leads to Hide, which
 * destroys the scene and reports the result, handing that work to the cover when there is one.
 */
#include "story/street/story_additive.h"

#include "core/boot/scenes.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "story/street/story_game_play.h"
#include "story/street/story_walk_ui.h"

namespace kolvar::StoryAdditive {

KOLVAR_COMPONENT(AdditiveBase)
KOLVAR_COMPONENT(AdditiveSystem)

namespace {

Story_BlackLoading* Cover() {
  return Story_GamePlay::Instance ? Story_GamePlay::Instance->BlackLoading.Get() : nullptr;
}

}  // namespace

void AdditiveBase::Init() {
  if (AdditiveSystem::Instance) AdditiveSystem::Instance->AdditivieBaseLoaded(this);
}

void AdditiveBase::EndAdditive(bool is_done) {
  if (AdditiveSystem::Instance) AdditiveSystem::Instance->Hide(this, is_done);
}

void AdditiveBase::CloseUndone() {
  if (AdditiveSystem::Instance) AdditiveSystem::Instance->Hide(this, false);
}

void AdditiveSystem::Show(const std::string& scene_name, Callback<bool> on_end) {
  if (IsShowing) return;
  if (on_end) on_end_ = std::move(on_end);
  IsShowing = true;
  Scenes::LoadAdditive(scene_name);
  if (Cover()) Cover()->Hide(nullptr);
}

void AdditiveSystem::Hide(AdditiveBase* sub, bool is_done) {
  const Ref<AdditiveBase> closing(sub);
  auto close = Guard(this, [this, closing, is_done] {
    if (closing) closing->RootNode()->Destroy();
    IsShowing = false;
    // By now IsShowing is false and on_end_ has been emptied, so the callback can itself call Show
    // with a new callback and neither is overwritten afterwards.
    if (on_end_) Callback<bool>(std::exchange(on_end_, nullptr))(is_done);
  });
  if (Cover()) {
    Cover()->Show(close);
  } else {
    close();
  }
}

void AdditiveSystem::KillAllAdditives() {
  if (!IsShowing) return;
  if (CurrentObject) CurrentObject->RootNode()->Destroy();
  IsShowing = false;
}

}  // namespace kolvar::StoryAdditive
