#include "run/input/run_controls.h"

#include "car/drive/car_movement.h"
#include "engine/content/register.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(RunControls)

void RunControls::OnFrame() {
  GamePlay* run = GamePlay::Instance;
  if (listening_ || !run || !run->MyCar) return;
  listening_ = true;
  run->MyCar->OnChangeState.Add(this, &RunControls::Refresh);
  run->OnChangeGameState.Add(this, &RunControls::Refresh);
  Refresh();
}

void RunControls::Refresh() {
  const GamePlay* run = GamePlay::Instance;
  if (!run || !run->MyCar) return;
  const bool driving = run->CurrentState() == GamePlay::GameState::GamePlay;
  const bool out = run->MyCar->CurrentState() == CarState::DriverOut;
  Driving->SetActive(driving && !out);
  OnFoot->SetActive(driving && out);
}

}  // namespace kolvar
