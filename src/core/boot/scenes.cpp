/*
 * Keeps track of the current, previous and starting scenes, and switches between them behind the
 * black page. A scene's controller reports back through `SceneLoaded` once it has started, which
 * updates the record, suits the music and may show an advert. `HideBlackPage` then uncovers the
 * screen and raises `OnLoadSceneEvent`.
 */
#include "core/boot/scenes.h"

#include "core/boot/black_page.h"
#include "core/boot/core.h"
#include "core/boot/main_manager.h"
#include "core/boot/main_music.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

struct State {
  SceneEnum current = SceneEnum::Core;
  SceneEnum last = SceneEnum::Core;
  SceneEnum catch_scene = SceneEnum::Menu;
  std::string catch_name;
};
WorldLocal<State> state;

void LoadBehindBlackPage(std::string name) {
  Core::Instance->BlackPageRefrence->Show([name = std::move(name)] { SceneLoader::Load(name); });
}

void SuitMusicTo(SceneEnum scene, MainMusic& music) {
  // Menu scenes share one track, runs fade it out, and the last two scenes leave it as it is.
  switch (scene) {
    case SceneEnum::Core:
    case SceneEnum::Menu:
    case SceneEnum::Garage:
    case SceneEnum::MainStore:
      return music.Play();
    case SceneEnum::GamePlay:
    case SceneEnum::Story_GamePlay:
      return music.Stop();
    case SceneEnum::ConnectionServer:
    case SceneEnum::UndergroundMenu:
      return;
  }
}

}  // namespace

void Scenes::Load(SceneEnum scene, bool with_black_page) {
  // The black page belongs to Core, so without Core there is nothing to cover the screen with.
  if (with_black_page && Core::Instance) {
    LoadBehindBlackPage(GetSceneName(scene));
  } else {
    SceneLoader::Load(GetSceneName(scene));
  }
}

void Scenes::LoadAdditive(std::string name) { SceneLoader::LoadAdditive(std::move(name)); }

SceneEnum Scenes::CurrentScene() { return state->current; }

SceneEnum Scenes::LastScene() { return state->last; }

std::string Scenes::GetSceneName(SceneEnum scene) {
  const std::string name = EnumName(scene);
  // The name must parse back to a member; a number cast to the enum from outside its range gives
  // an empty string.
  return ParseEnum<SceneEnum>(name) ? name : "";
}

SceneEnum Scenes::CatchSceneEnum() { return state->catch_scene; }

const std::string& Scenes::CatchScene() { return state->catch_name; }

void Scenes::SetCatchScene(SceneEnum scene, std::string name) {
  state->catch_scene = scene;
  state->catch_name = std::move(name);
}

void Scenes::LoadStartScene() {
  // The recorded name wins, because a side scene's own name differs from that of the member it
  // counts as.
  LoadBehindBlackPage(CatchScene().empty() ? GetSceneName(CatchSceneEnum()) : CatchScene());
}

void Scenes::SceneLoaded(SceneEnum scene) {
  // Going from Menu to Garage leaves `last` as Menu and `current` as Garage.
  state->last = std::exchange(state->current, scene);
  if (MainMusic::Instance) SuitMusicTo(scene, *MainMusic::Instance);
  if (scene == SceneEnum::GamePlay) MainManager::Instance->ShowAdBetweenScenes();
}

void Scenes::HideBlackPage() {
  // Reads the scene when the event is raised, not when hiding begins.
  const auto announce = [] { OnLoadSceneEvent.Raise(CurrentScene()); };
  BlackPage& page = *Core::Instance->BlackPageRefrence;
  if (page.IsBlack()) {
    page.Hide(announce);
  } else {
    announce();
  }
}

}  // namespace kolvar
