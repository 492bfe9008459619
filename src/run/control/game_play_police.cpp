/*
 * Handles the police side of a run: the chase notice, the siren and the arrest. An arrest switches
 * the car off, has the officer step out and, after a short delay, plays the slow replay, which
 * ends like a crash in AfterCrash. The siren is stopped both when the replay ends and when the run
 * has ended before it could start.
 */
#include "car/drive/car_movement.h"
#include "core/quests/quest_manager.h"
#include "core/ui/alert_message.h"
#include "run/control/game_play.h"
#include "run/hud/game_play_ui.h"
#include "run/objects/cross_road.h"
#include "run/objects/eo_police.h"
#include "run/world/x_buffer.h"

namespace kolvar {

namespace {

/// Seconds from the officer stepping out to the replay of the arrest.
constexpr float kArrestReplayDelay = 0.5f;

/// Why the police give chase, shaped for the toast.
const char* ChaseCause(Offenses offense) {
  switch (offense) {
    case Offenses::Overspeed:
      return "ﺯﺎﺠﻣ ﺮﯿﻏ ﺖﻋﺮﺳ";
    case Offenses::Horn:
      return "ﻉﻮﻨﻤﻣ ﻥﺩﺯ ﻕﻮﺑ";
    case Offenses::Stop:
      return "ﻉﻮﻨﻤﻣ ﻒﻗﻮﺗ";
    case Offenses::CrossRoad:
      return "ﺰﻣﺮﻗ ﻍﺍﺮﭼ ﺯﺍ ﺭﻮﺒﻋ";
    case Offenses::NearMiss:
      return "ﻥﺩﺮﮐ ﺩﺭ ﯽﯾﻮﻣ";
    case Offenses::EscapeFromPolice:
      break;
  }
  // No cause means no toast, which is how EscapeFromPolice passes silently.
  return nullptr;
}

}  // namespace

void GamePlay::OnPoliceArrested(EoPolice* police) {
  MyCar->SetCurrentState(CarState::Off);
  const Vec3 taxi = MyCar->GetNode()->Position();
  const Vec3 car = police->GetNode()->Position();
  // Tells the police car on which side the taxi stands: z 2 against z 5 gives true.
  police->GetCar(taxi.z < car.z);
  if (IsInCrossRoadSection() && CurrentSection->CrossRoadRefrence) {
    // The crossing's traffic is halted so that it does not drive through the arrest.
    CurrentSection->CrossRoadRefrence->StopCars();
  }
  lastEoBeforeEndGame = police;
  if (QuestManager* quests = QuestManager::Instance) quests->GereftanPolice();
  // The third point lies midway: x 10 and x 14 give 12. The delayed replay keeps its own copy of
  // the points.
  const std::vector<Vec3> points{taxi, car, (taxi + car) / 2.f};
  Delay("ArrestReplay", kArrestReplayDelay, [this, points] {
    // The run may have ended meanwhile; an arrest never opens it again.
    if (CurrentState() != GameState::GamePlay) return SetOffPoliceStaff();
    StartSlowCamera(points, kReplayTime, [this] {
      SetOffPoliceStaff();
      AfterCrash();
    });
  });
}

void GamePlay::OnPoliceSeeOffences(Offenses offense) {
  const char* cause = ChaseCause(offense);
  if (cause && AlertMessage::Instance) {
    AlertMessage::Instance->ShowMessage(AlertMessage::MessageType::PoliceChaseCause, cause);
  }
}

void GamePlay::OnPoliceStartChasing() {
  if (MyUI) MyUI->PlayPoliceSiren();
}

void GamePlay::SetOffPoliceStaff() {
  if (MyUI) MyUI->StopPoliceSiren();
}

void GamePlay::PlayTestPolice() {
  if (!TestPolice || !MyCar) return;
  MyCar->SetCurrentState(CarState::Off);
  const Vec3 taxi = MyCar->GetNode()->Position();
  const Vec3 car = TestPolice->GetNode()->Position();
  TestPolice->GetCar(taxi.z < car.z);
  // With no end callback the replay just returns to the state before it, and no end page opens.
  StartSlowCamera({taxi, car, (taxi + car) / 2.f}, kReplayTime, nullptr);
}

}  // namespace kolvar
