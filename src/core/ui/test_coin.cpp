/*
 * Polls three keys each frame and passes them on to CoinVisualizer and CoinSystem, whose instances
 * must exist by then.
 */
#include "core/ui/test_coin.h"

#include "core/storage/coin_system.h"
#include "core/ui/coin_visualizer.h"
#include "engine/content/register.h"
#include "engine/input/input.h"

namespace kolvar {

KOLVAR_COMPONENT(TestCoin)

namespace {

// Both the coins flown and the sum paid, so what the player sees matches what arrives.
constexpr int kTestCoins = 25;

}  // namespace

void TestCoin::Fly() {
  CoinVisualizer::Instance->ShowCoin("test", TestPoint->Position(),
                                     CoinSystem::Instance->GetWorldCoinPos(), kTestCoins,
                                     [] { CoinSystem::Instance->AddCoin(kTestCoins); });
}

void TestCoin::OnFrame() {
  const Input& input = Input::Get();
  if (input.KeyPressed(Key::M)) Fly();
  // X is tested after Z, so hiding is the last call when both are pressed in one frame.
  if (input.KeyPressed(Key::Z))
    CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsShowen);
  if (input.KeyPressed(Key::X))
    CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsHidden);
}

}  // namespace kolvar
