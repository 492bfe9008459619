/*
 * Passes the start and end of a mode's scene on to the arena's menu, if there is one, and closes
 * the scene by destroying its root node.
 */
#include "arena/um_playable_scene.h"

#include "arena/um_menu_scene.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_PlayableScene)

void UM_PlayableScene::OnLoadSuccessfull() {
  if (UM_MenuScene::Instance) UM_MenuScene::Instance->OnMapLoaded(*this);
}

void UM_PlayableScene::EndMatch(bool exitGame, int rank) {
  if (UM_MenuScene::Instance) UM_MenuScene::Instance->OnMatchEnd(exitGame, rank);
}

void UM_PlayableScene::Destroy() { GetNode()->Root()->Destroy(); }

}  // namespace kolvar
