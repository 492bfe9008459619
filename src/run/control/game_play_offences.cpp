/*
 * Follows which road section the taxi is in and judges its driving by that section's rule.
 * Entering stores the section and shows its signs, an offence inside may bring a ticket, and
 * leaving cleanly earns honor. The section's Abused flag links the last two: it stops further
 * tickets there and forfeits the reward.
 */
#include "core/boot/necessary_info.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "run/control/game_play.h"
#include "run/hud/game_play_ui.h"
#include "run/input/driver_voice.h"
#include "run/objects/cross_road.h"
#include "run/world/x_buffer.h"

namespace kolvar {

void GamePlay::MyEnvironmentAdmin_OnEnterSectonsEvent(std::shared_ptr<RoadSection> section,
                                                      SectionType type) {
  // A repeated report of the same section with the same type is dropped, but a changed type shows
  // the signs again.
  if (CurrentSection == section && CurrentSection->Type == type) return;
  CurrentSection = std::move(section);
  if (MyUI) MyUI->ActiveSectionSigns(*CurrentSection);
}

void GamePlay::MyEnvironmentAdmin_OnExitSectionsEvent() {
  if (!CurrentSection) return;
  const SectionType type = CurrentSection->Type;
  const bool rule = type == SectionType::NoHorn || type == SectionType::NoOverSpeed ||
                    type == SectionType::NoStop;
  if (rule && !CurrentSection->Abused) {
    if (Honor* honor = Honor::Instance) {
      honor->Add(NecessaryInfo::Instance->RespectToTrafficAreaHonorAdd);
    }
  }
  // The section is shared, so its type is cleared before the pointer is dropped, and other holders
  // no longer see a rule in it.
  CurrentSection->Type = SectionType::None;
  CurrentSection = nullptr;
}

void GamePlay::MyCar_OnAbuseProbabiltity(Offenses offense) {
  if (!CurrentSection || CurrentSection->Abused) return;
  const SectionType type = CurrentSection->Type;
  // An offence counts only where its own rule applies: sounding the horn in a NoStop section costs
  // nothing.
  const bool broken = (offense == Offenses::Horn && type == SectionType::NoHorn) ||
                      (offense == Offenses::Stop && type == SectionType::NoStop) ||
                      (offense == Offenses::Overspeed && type == SectionType::NoOverSpeed);
  if (!broken) return;
  // A second blast of the horn in the same NoHorn section returns early, so there is one ticket
  // per section by this way.
  CurrentSection->Abused = true;
  MakeTrafficTicket(offense);
}

void GamePlay::MakeTrafficTicket(Offenses type) {
  QuestManager* quests = QuestManager::Instance;
  if (quests) quests->GotTicket();
  if (Honor* honor = Honor::Instance)
    honor->Decrease(NecessaryInfo::Instance->GetTicketHonorDecrease);
  // Running a crossroad has its own voice line.
  if (type == Offenses::CrossRoad) {
    if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::radkardan_cheragh);
  } else {
    if (quests) quests->FleePolice();
    if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::jarime);
  }
  OnPlayerTakeTicketEvent.Raise(type);
  if (MyUI) MyUI->SectionSignShake();
}

void GamePlay::PlayerStopedBeforeCrossRoad() {
  if (QuestManager* quests = QuestManager::Instance) quests->StopBehindRedLight();
  if (Honor* honor = Honor::Instance)
    honor->Add(NecessaryInfo::Instance->StopedForCrossRoadHonorAdd);
  if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::posht_cheragh);
}

}  // namespace kolvar
