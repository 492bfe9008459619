#include "car/drive/car_movement.h"
#include "core/boot/necessary_info.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "run/control/game_play.h"
#include "run/hud/game_play_ui.h"
#include "run/input/driver_voice.h"
#include "run/objects/cross_road.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_pickups.h"
#include "run/traffic/cross_road_car_npc.h"
#include "run/world/x_buffer.h"

namespace kolvar {

namespace {

/// "Through the gap", over a taxi that drove through the gap of a speed bump.
constexpr char kGapText[] = "ﯽﻟﺎﺧﺎﺟ";
constexpr float kFullTank = 100;
/// A jump clears the road this far beyond where it lands.
constexpr float kClearBeyondLanding = 10;

}  // namespace

void GamePlay::AddFuel(float value) {
  if (!MyCar || !MyCar->MyConsumables) return;
  Saved<float>& gas = MyCar->MyConsumables->Gas;
  gas = std::min<float>(gas + value, kFullTank);
}

void GamePlay::AddGem(int value) {
  CollectedGemCount += value;
  if (CoinSystem::Instance) CoinSystem::Instance->AddGem(value);
}

void GamePlay::MakeCarFly() {
  if (!MyCar) return;
  const Vec3 at = MyCar->GetNode()->Position();
  const float length = CarFlyForwardMove;
  const int count = CarFlyCoinCount;
  // The coins lie along the flight, from just after the pad to four fifths of the way.
  const float step = 0.8f / static_cast<float>(count + 3);
  if (CarFlyCoinPrefab) {
    for (int i = 3; i < count + 3; ++i) {
      Eo_Coin_Visual* coin = CarFlyCoinPrefab.Instantiate();
      coin->IsIndependent = true;
      coin->IsQuickDeactive = true;
      const float along = step * static_cast<float>(i);
      coin->GetNode()->SetPosition(
          Vec3(at.x + length * along, at.y + CarFlyCurve.Evaluate(along) * length, at.z));
      coin->Active(static_cast<float>(i));
    }
  }
  const float landing = at.x + length;
  if (MyEoManager) MyEoManager->DeleteAllThreatsBehindThis(landing + kClearBeyondLanding, {});
  if (xBuffer::Instance) {
    auto section = xBuffer::Instance->GetSectionInGap(landing, landing + kClearBeyondLanding);
    if (section && section->Type == SectionType::CrossRoad && section->CrossRoadRefrence) {
      section->CrossRoadRefrence->DeactiveCars();
    }
  }
  MyCar->Fly();
}

void GamePlay::OnPlayerEnterBump(bool is_empty) {
  if (!MyCar) return;
  if (is_empty) {
    ++EmptyRoadCount;
    if (MyUI) MyUI->ShowNearMiss(kGapText, *MyCar->GetNode());
  } else {
    if (BumperAudioSource) BumperAudioSource->Play();
    MyCar->Bump();
    if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::chale);
  }
  if (QuestManager::Instance) {
    QuestManager::Instance->PassedSpeedBump(MyCar->CurrentState() == CarState::Accelerating,
                                            is_empty);
  }
}

void GamePlay::OnPlayerExitBump(bool is_empty) {
  if (is_empty || !MyCar) return;
  MyCar->Bump();
  if (BumperAudioSource) BumperAudioSource->Play();
}

void GamePlay::BeggarWantMoney(bool play_driver_voice) {
  if (QuestManager::Instance) QuestManager::Instance->PayTheBegger();
  const NecessaryInfo* tuning = NecessaryInfo::Instance;
  if (!tuning) return;
  if (Honor::Instance) Honor::Instance->Add(tuning->GiveBeggarCoinHonorAdd);
  const int asked = Random::Range(tuning->BeggarMinMoney, tuning->BeggarMaxMoney);
  if (play_driver_voice && MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::geda);
  // He is paid what there is, and the balance never goes below nothing. An empty wallet gives
  // nothing, and shows no spending of nothing.
  if (CoinSystem::Instance) {
    const int paid = std::min<int>(asked, CoinSystem::Instance->Coin);
    if (paid > 0) CoinSystem::Instance->UseCoin(paid, false, {});
  }
}

}  // namespace kolvar
