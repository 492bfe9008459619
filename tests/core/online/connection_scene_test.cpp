/*
 * Plays the connection scene with and without a network, through play scripts.
 */
#include "support/game_test.h"

namespace kolvar {
namespace {

class ConnectionSceneTest : public GameTest {};

TEST_F(ConnectionSceneTest, SaysThereIsNoNetworkAndConnectsOnRetry) {
  // The option is set before Launch so that the scene's first attempt already finds no network.
  options_.offline = true;
  Launch("ConnectionServer");
  Play("include online/_connection_server.play");
}

TEST_F(ConnectionSceneTest, ARefusedLoginSaysTheServerHadAProblem) {
  Launch("ConnectionServer");
  Play(R"(
    set cavroTitleID "NO-SUCH-TITLE"
    until shown Message within 10
    expect text Message == "در ارتباط با سرور مشکلی پیش آمد"
  )");
}

}  // namespace
}  // namespace kolvar
