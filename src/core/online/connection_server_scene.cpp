/*
 * Drives the connecting screen. OnStart calls Connect, which shows the waiting view and either
 * starts an attempt or, if one is already running, follows that one. Both ways end in OnSucces,
 * which loads the menu, or in OnError, which swaps in the error page; from there Connect can be
 * called again.
 */
#include "core/online/connection_server_scene.h"

#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(ConnectionServerScene, SceneController)

void ConnectionServerScene::OnStart() {
  SceneController::OnStart();
  Connect();
}

void ConnectionServerScene::Connect() {
  ConnectingObj->SetActive(true);
  ErrorPage->SetActive(false);
  ServerSystem& server = *ServerSystem::Instance;
  if (server.CurrentState == ServerSystem::State::Connecting) {
    Run(AwaitRunningAttempt());
    return;
  }
  server.Connect(Guard(this, [this] { OnSucces(); }),
                 Guard(this, [this](ServerSystem::Error error) { OnError(error); }));
}

Sequence ConnectionServerScene::AwaitRunningAttempt() {
  const Ref<ServerSystem> server = ServerSystem::Instance;
  // Also keeps waiting while there is no server, since the lines below read through it.
  co_await Until(
      [server] { return server && server->CurrentState != ServerSystem::State::Connecting; });
  if (server->CurrentState == ServerSystem::State::Online) {
    OnSucces();
  } else {
    OnError(server->LastError);
  }
}

void ConnectionServerScene::OnSucces() {
  ConnectingObj->SetActive(false);
  ErrorPage->SetActive(false);
  Scenes::Load(SceneEnum::Menu);
}

void ConnectionServerScene::OnError(ServerSystem::Error error) {
  ConnectingObj->SetActive(false);
  ErrorPage->SetActive(true);
  // Every error but FailedToConnect shows NoInternetText.
  ErrorText->text =
      error == ServerSystem::Error::FailedToConnect ? FailedToConnectText : NoInternetText;
}

}  // namespace kolvar
