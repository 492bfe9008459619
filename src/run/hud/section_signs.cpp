/*
 * Shows the sign for the stretch of road the car is on and empties its bar as the car advances.
 * Active picks the sign by section type and stores start and length; DistanceRefresh then runs
 * each frame while it shows and closes it at the end. For a crossroad the light component watches
 * the crossing and redraws its lamps on a change.
 */
#include "run/hud/section_signs.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "run/hud/hud_run.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_SectionSigns_Traffic)
KOLVAR_COMPONENT(GamePlay_UI_SectionSigns)

void GamePlay_UI_SectionSigns_Traffic::Refresh(CrossRoad::State state) {
  RedLightObj->SetActive(state == CrossRoad::State::Red);
  YellowLightObj->SetActive(state == CrossRoad::State::Yellow);
  GreenLightObj->SetActive(state == CrossRoad::State::Green);
}

void GamePlay_UI_SectionSigns_Traffic::Deactive() {
  CurrentCrossRoad = nullptr;
  RedLightObj->SetActive(false);
  YellowLightObj->SetActive(false);
  GreenLightObj->SetActive(false);
}

void GamePlay_UI_SectionSigns_Traffic::OnEnable() {
  if (!CurrentCrossRoad) return;
  lastState = CurrentCrossRoad->CurrentState;
  Refresh(lastState);
}

void GamePlay_UI_SectionSigns_Traffic::OnFrame() {
  if (!CurrentCrossRoad || CurrentCrossRoad->CurrentState == lastState) return;
  lastState = CurrentCrossRoad->CurrentState;
  Refresh(lastState);
}

void GamePlay_UI_SectionSigns::Active(const RoadSection& section) {
  if (IsShow) return;
  currentSection = -1;
  for (int i = 0; i < static_cast<int>(Sections.size()); ++i) {
    if (Sections[i].Type == section.Type) {
      currentSection = i;
      break;
    }
  }
  // A type with no entry in Sections leaves the sign as it was.
  if (currentSection < 0) return;
  const Section& sign = Sections[currentSection];

  CrossRoadObj->SetActive(false);
  SignObj->SetActive(false);
  TrafficLight->CurrentCrossRoad = nullptr;
  switch (section.Type) {
    case SectionType::CrossRoad:
      // Set before the node goes on, so an OnEnable it causes finds its crossing.
      TrafficLight->CurrentCrossRoad = section.CrossRoadRefrence;
      CrossRoadObj->SetActive(true);
      break;
    case SectionType::NoHorn:
    case SectionType::NoOverSpeed:
    case SectionType::NoStop:
      SignObj->SetActive(true);
      break;
    case SectionType::None:
      break;
  }
  startPos = section.Start;
  endPos = section.End - section.Start;
  SignImage->sprite = sign.SignSprtite;
  BarObj->SetActive(!sign.DontShowBar);
  MyAnimator->SetBool("Show", true);
  // Set before the refresh, which may already close the sign and clear this flag.
  IsShow = true;
  DistanceRefresh();
}

void GamePlay_UI_SectionSigns::DistanceRefresh() {
  HudRun* run = HudRun::Attached;
  if (!run || !run->HasCar()) return;
  const float x = run->CarPosition().x;
  // A stretch from 100 to 300 has length 200, so at x 150 the bar is at 0.75 and at 300 the sign
  // closes. The ratio also works where the road runs towards lower x, and a zero length closes at
  // once.
  cur = endPos != 0 ? 1 - std::abs((x - startPos) / endPos) : 0;
  BarImage->fill = cur;
  if (cur <= 0) Deactive();
}

void GamePlay_UI_SectionSigns::Deactive() {
  TrafficLight->Deactive();
  MyAnimator->SetBool("Show", false);
  IsShow = false;
}

void GamePlay_UI_SectionSigns::GetTicket() { SignAnimator->SetTrigger("Shake"); }

}  // namespace kolvar
