#pragma once

#include <string>

#include "core/boot/scene_controller.h"
#include "core/online/server_system.h"

namespace kolvar {

class Text;

/// A small scene that connects to the backend and then opens the menu, or says what went wrong.
class ConnectionServerScene : public SceneController {
 public:
  Ref<Node> ConnectingObj;
  Ref<Node> ErrorPage;
  Ref<Text> ErrorText;
  std::string FailedToConnectText;
  std::string NoInternetText;

  /// Also for a button that tries again.
  void Connect();

  KOLVAR_FIELDS(ConnectingObj, ErrorPage, ErrorText, FailedToConnectText, NoInternetText)
  KOLVAR_OPERATIONS(Connect)

 private:
  void OnStart() override;

  /// An attempt that began elsewhere ignores this scene's call: it waits for that one instead.
  Sequence AwaitRunningAttempt();
  void OnSucces();
  void OnError(ServerSystem::Error error);
};

}  // namespace kolvar
