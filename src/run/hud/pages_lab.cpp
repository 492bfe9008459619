/*
 * Stands in for a real run so that the HUD can be driven by hand. The buttons store a run state,
 * car state or weather and then notify the pages, which read the values back through the HudRun
 * interface. Board, Trip and DropOff take made-up riders through the mirror, while Section, Light
 * and Ticket raise signs, lights and fines. Positions come from CarMarker, which Advance moves.
 */
#include "run/hud/pages_lab.h"

#include "car/model/car_consumables.h"
#include "core/boot/env_manager.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "run/hud/car_info_page.h"
#include "run/hud/extras_pages.h"
#include "run/hud/game_play_ui.h"
#include "run/hud/mirror.h"
#include "run/hud/mulct.h"
#include "run/hud/near_miss.h"
#include "run/hud/radio_player.h"
#include "run/hud/second_chance.h"
#include "run/hud/weather.h"
#include "run/input/touch_pad.h"
#include "run/objects/cross_road.h"
#include "run/world/x_buffer.h"

namespace kolvar {

KOLVAR_COMPONENT(PagesLab)

namespace {

const char* const kFaces[] = {"people/zan1", "people/pirmard", "people/pesar_javan",
                              "people/dokhtar_javan", "people/morati"};

}  // namespace

/// A passenger of the workshop, whose trip the workshop's buttons move on.
class PagesLab::Rider : public Component, public MirrorRider {
 public:
  Asset<Sprite> face;
  Event<float> trip;
  Event<> dislike;

  Event<float>& TripDistanceChanged() override { return trip; }
  Event<>& Disliked() override { return dislike; }
  Asset<Sprite> Face() const override { return face; }
};

void PagesLab::OnCreate() { Attached = this; }

void PagesLab::OnDestroy() {
  // Another run may have attached itself since, and its registration must stay.
  if (Attached == this) Attached = nullptr;
}

void PagesLab::OnStart() {
  Pad->OnMouseSwipe.Add(this, [this](SwipeDirection direction) {
    // Swiping left in lane 0 stays in lane 0, and the last lane holds in the same way.
    Lane = std::clamp(Lane + (direction == SwipeDirection::Left ? -1 : 1), 0,
                      GamePlay::kLaneCount - 1);
  });
  MyRadioPlayer->Init();
  MyUI->Init();
  // Comes after both Init calls, since it raises the run's event and hands the state to the radio.
  SetRun(static_cast<int>(GameState::GamePlay));
  MyWeather->Check();
}

void PagesLab::SetRun(int state) {
  // Stored before the event, so that a listener asking RunState sees the new value; SetCar keeps
  // the same order.
  state_ = static_cast<GameState>(state);
  run_changed_.Raise();
  MyRadioPlayer->FollowRun(state_);
}

void PagesLab::SetCar(int state) {
  car_ = static_cast<CarState>(state);
  car_changed_.Raise();
}

void PagesLab::SetWeather(int weather) {
  if (EnvManager::Instance)
    EnvManager::Instance->CurrentWeather = static_cast<EnvManager::WeatherType>(weather);
  MyWeather->Check();
}

Vec3 PagesLab::CarPosition() const { return CarMarker->Position(); }

// Each damaged part costs 0.15, so the default two leave 0.7.
float PagesLab::BodyHealth() const { return DamagedParts == 0 ? 1.f : 1.f - 0.15f * DamagedParts; }

void PagesLab::ResetConsumable(ConsumablesType type) {
  CarConsumables(LabCarId).Level(type) = CarConsumables::kFull;
}

void PagesLab::Wear() {
  CarConsumables car(LabCarId);
  car.Pile = 35.f;
  car.Oil = 62.f;
  car.Tire = 88.f;
  car.BrakePad = 20.f;
  car.Gas = 45.f;
  DamagedParts = 2;
  MyUI->CarInfoPage->Refresh();
}

void PagesLab::AcceptSecondChance() {
  // The screen's callback puts the run back in play; half a second later the car is set to Off and
  // the screen is told to go.
  MyUI->WhiteScreen->Active(Guard(this, [this] {
    SetRun(static_cast<int>(GameState::GamePlay));
    Delay("endLoadSecondChance", 0.5f, [this] {
      SetCar(static_cast<int>(CarState::Off));
      MyUI->WhiteScreen->Deactive(nullptr);
    });
  }));
}

void PagesLab::TryAgainFuel_Result(bool is_accept) {
  // A refusal ends the run. Otherwise the tank is set to 50 before play resumes by the same path
  // as a second chance.
  if (!is_accept) return EndGame_ReadyForGameOver();
  CarConsumables(LabCarId).Gas = 50.f;
  AcceptSecondChance();
}

void PagesLab::OnRefillFuel() {
  CarConsumables car(LabCarId);
  // Adds 40 to what is left but stops at kFull.
  car.Gas = std::min(CarConsumables::kFull, car.Gas + 40.f);
  SetCar(static_cast<int>(CarState::Off));
  SetRun(static_cast<int>(GameState::GamePlay));
}

void PagesLab::OnLockSpecialClick(SpecialsDB::Type type) {
  if (auto* page = GetNode()->Root()->GetBelow<GamePlay_UI_SpecialsBuyPage>()) page->Active(type);
}

void PagesLab::RefreshSpecialLocks() {
  for (GamePlay_SpecialLock* lock : GetNode()->Root()->GetAllBelow<GamePlay_SpecialLock>())
    lock->Refresh();
}

void PagesLab::SetCameraLayout(int index) {
  if (MainManager::Instance) MainManager::Instance->SetCurrentCameraIndex(index);
}

void PagesLab::Board() {
  Node* node = Node::Create("Rider", GetNode());
  auto* rider = node->Add<Rider>();
  // The faces are used in turn: the sixth rider gets the first one again.
  rider->face = Asset<Sprite>(kFaces[riders_++ % std::size(kFaces)]);
  // Recorded even if the mirror finds no room; RemovePassenger then runs its callback at once and
  // DropOff still destroys the node.
  rider_nodes_.push_back(node);
  MyMirror->AddPassenger(*rider, CarPosition() + Vec3(0, 0.7f, 2), nullptr);
}

void PagesLab::DropOff() {
  // Riders destroyed elsewhere leave null references, which go first so that the front is a live
  // one.
  std::erase_if(rider_nodes_, [](const Ref<Node>& node) { return !node; });
  if (rider_nodes_.empty()) return;
  Ref<Node> node = rider_nodes_.front();
  // Off the list before the flight, so that another press takes the next rider. The node itself
  // lives until the face has flown out, because the face still listens to its events.
  rider_nodes_.erase(rider_nodes_.begin());
  MyMirror->RemovePassenger(*node->Get<Rider>(), CarPosition() + Vec3(0, 0, -2),
                            [node] { node->Destroy(); });
}

void PagesLab::Trip(float ratio) {
  // All riders share the ratio: 1.5 turns every seated face's base halfway to yellow.
  for (const Ref<Node>& node : rider_nodes_) {
    if (node) node->Get<Rider>()->trip.Raise(ratio);
  }
}

void PagesLab::NearMiss() { MyUI->ShowNearMiss(NearMissText, *CarMarker); }

void PagesLab::Siren(bool on) {
  if (on) {
    MyUI->PlayPoliceSiren();
  } else {
    MyUI->StopPoliceSiren();
  }
}

void PagesLab::Slip() {
  // The state must be set first, as the sign hides itself on a frame where the car isn't in
  // RotateSlide.
  SetCar(static_cast<int>(CarState::RotateSlide));
  MyUI->SlipDanger->Active();
}

void PagesLab::Mud() { DirtyScreen->Drop(); }

void PagesLab::Section(int type) {
  RoadSection section;
  section.Type = static_cast<SectionType>(type);
  // With the car at x = 100 the stretch runs from 100 to 140.
  section.Start = CarPosition().x;
  section.End = section.Start + 40;
  if (section.Type == SectionType::CrossRoad) {
    // A crossing of its own, whose light cycles as on the road until a button sets it.
    if (!crossing_) crossing_ = Node::Create("Crossing", GetNode())->Add<CrossRoad>();
    section.CrossRoadRefrence = crossing_;
  }
  MyUI->ActiveSectionSigns(section);
}

void PagesLab::Ticket() {
  MyUI->SectionSignShake();
  // The slip alone: the workshop charges no wallet.
  const auto& fines = NecessaryInfo::Instance->TrafficAbused;
  // Goes straight to the pop-up with the table's first fine, past PlayerAbused, so PlayerAbuses
  // doesn't grow either.
  if (UI_Mulct::Instance && !fines.empty()) UI_Mulct::Instance->ShowMulctUI(fines.front());
}

void PagesLab::Light(int state) {
  // Does nothing until a crossroad section has made the crossing.
  if (crossing_) crossing_->SetState(static_cast<CrossRoad::State>(state));
}

void PagesLab::Advance(float distance) { CarMarker->Move(Vec3(distance, 0, 0)); }

}  // namespace kolvar
