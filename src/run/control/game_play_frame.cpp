/*
 * Adds play time to the timed goals and turns developer keys into car commands. Time counts only
 * in the GamePlay state, and the total is saved when play stops, not on each frame.
 */
#include "car/drive/car_movement.h"
#include "core/quests/timing_items.h"
#include "engine/input/input.h"
#include "run/control/game_play.h"

namespace kolvar {

void GamePlay::CountTimedGoals() {
  TimingItems* goals = TimingItems::Instance;
  if (!goals) return;
  if (CurrentState() == GameState::GamePlay) {
    goals->AddTime(Time::Delta());
    // The flag allows one save per stretch of play: after 60 frames of play and 60 of pause there
    // are 60 additions and one save, on the first paused frame.
    has_unsaved_goal_time_ = true;
  } else if (has_unsaved_goal_time_) {
    has_unsaved_goal_time_ = false;
    goals->Save();
  }
}

void GamePlay::PollDeveloperKeys() {
  if (!KOLVAR_DEBUG_KEYS) return;
  constexpr float kSteerStep = 0.3f;
  constexpr int kTestPayment = 100;
  constexpr int kTestCoins = 5;
  const Input& keys = Input::Get();
  if (keys.KeyPressed(Key::Up)) MyCar->Start_Acc();
  if (keys.KeyReleased(Key::Up)) MyCar->End_Acc();
  if (keys.KeyPressed(Key::Down)) MyCar->Start_Brake(false);
  if (keys.KeyReleased(Key::Down)) MyCar->End_Brake(false);
  if (keys.KeyPressed(Key::Right)) Car_GoRightLine();
  if (keys.KeyPressed(Key::Left)) Car_GoLeftLine();
  if (keys.KeyHeld(Key::D)) MyCar->GoZ(-kSteerStep);
  if (keys.KeyHeld(Key::A)) MyCar->GoZ(kSteerStep);
  if (keys.KeyPressed(Key::LeftControl)) MyCar->Fly();
  if (keys.KeyPressed(Key::C)) {
    AddCoin(kTestPayment, AddCoinType::None, MyCar->GetNode()->Position(), kTestCoins);
  }
  // Halves what is left, so 80 becomes 40 and then 20, which brings on low fuel quickly.
  if (keys.KeyPressed(Key::Z)) MyCar->MyConsumables->Gas = MyCar->MyConsumables->Gas / 2;
  if (keys.KeyPressed(Key::X)) MyCar->TurnOff(false);
}

}  // namespace kolvar
