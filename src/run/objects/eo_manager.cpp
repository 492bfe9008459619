/*
 * Spawns road objects ahead of the car, takes them away behind it and lays out the sections with a
 * traffic rule. Init must build the pools first; after that UpdateCarMovement drives everything
 * from the distance covered since the last frame. Each kind passes its own tests in TrySpawn, and
 * what it spawns joins ActiveObjects, the list that the removal and the type tests work from.
 * Sections live in xBuffer, shared with the crossroads, and reach the rest of the run through two
 * events.
 */
#include "run/objects/eo_manager.h"

#include <algorithm>

#include "core/boot/main_manager.h"
#include "core/storage/user_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "run/control/game_play.h"
#include "run/objects/cross_road.h"
#include "run/objects/eo_base.h"
#include "run/objects/pool.h"
#include "run/world/environment.h"
#include "run/world/lines.h"

namespace kolvar {

KOLVAR_COMPONENT(EoManager)

namespace {

/// Seconds of driving in this run.
float RunTime() { return GamePlay::Instance ? GamePlay::Instance->GameTime : 0.f; }

// A kind named "Hole" stores its time under "G_eo_Hole_LastTimeToSpawn", so two kinds of one name
// would share a timer.
std::string TimerKey(const std::string& name) { return "G_eo_" + name + "_LastTimeToSpawn"; }

}  // namespace

float EoManager::Eo::LastTimeToSpawn() const { return UserData::GetFloat(TimerKey(Name), 0); }

void EoManager::Eo::SetLastTimeToSpawn(float time) const {
  UserData::SetFloat(TimerKey(Name), time);
}

// A run clock counts this run only. Otherwise the stored play time is added: 3600 seconds from
// before and 90 in this run give 3690.
float EoManager::Eo::Now() const {
  if (LocalTime) return RunTime();
  const float before = MainManager::Instance ? MainManager::Instance->GamePlayTime.Get() : 0.f;
  return before + RunTime();
}

bool EoManager::Eo::CanSpawn(WeatherType weather) const {
  return std::ranges::find(UnavailbleWeathers, weather) == UnavailbleWeathers.end();
}

bool EoManager::Eo::TimerIsOk() const {
  // A kind with no stored time counts from 0, so it too waits until its clock reaches
  // MinTimeToSpawn.
  return !CheckMinTime || Now() - LastTimeToSpawn() >= MinTimeToSpawn;
}

void EoManager::Eo::SetLastTimeTimer() const {
  if (CheckMinTime) SetLastTimeToSpawn(Now());
}

bool EoManager::Eo::IsActiveAnyO() const {
  if (!MyPool) return false;
  return std::ranges::any_of(
      MyPool->Items, [](const Ref<EoBase>& item) { return item && item->GetNode()->IsActive(); });
}

EoBase* EoManager::Eo::GetEo() const { return MyPool ? MyPool->GetFree() : nullptr; }

void EoManager::Init() {
  deleteCondits.clear();
  for (Eo& kind : Eos) {
    Node* holder = Node::Create(kind.Name + " - Pool", GetNode());
    Pool* pool = holder->Add<Pool>();
    // The count has to be set before the pool's Init, which fills the pool.
    pool->ItemCount = kind.PrefabsBackUpCount;
    pool->Init(kind.Prefabs);
    kind.MyPool = pool;
    // Timers of run time start again with each run; those of play time carry over.
    if (kind.CheckMinTime && kind.LocalTime) kind.SetLastTimeToSpawn(0);
  }
}

void EoManager::UpdateCarMovement(Node& player) {
  // This stops removal and sections as well as spawning.
  if (DontMakeEO) return;
  player_ = &player;
  const float player_x = player.Position().x;
  const float dx = player_x - playerLastPlace;
  for (Eo& kind : Eos) TrySpawn(kind, player_x, dx);
  Despawn(player_x);
  UpdateSections(player_x, dx);
  // Moved on last, because the spawning and the sections above both work with the distance since
  // the previous frame.
  playerLastPlace = player_x;
}

void EoManager::TrySpawn(Eo& kind, float player_x, float dx) {
  // Only one of the cars that chase or are chased is on the road at a time.
  const bool exclusive = kind.Type == EoType::Ambulance || kind.Type == EoType::Police ||
                         kind.Type == EoType::MoneyCar;
  if (exclusive && !NoSpecialCar()) return;
  if (EnvManager::Instance && !kind.CanSpawn(EnvManager::Instance->CurrentWeather)) return;
  if (IsThereThisType(kind.DontSpawnWithThisEos)) return;
  if (!kind.TimerIsOk()) return;
  if (kind.JustOne && kind.IsActiveAnyO()) return;

  // Distance is added only after the tests above, so a kind that is held back does not save up
  // road and burst out once it is allowed.
  kind.CurrentMove += dx;
  if (kind.CurrentMove < kind.MinMoveToSpawn) return;
  // The turn is used up whatever follows. A lost draw, an empty pool or a place too far ahead
  // costs the kind another full MinMoveToSpawn.
  kind.CurrentMove = 0;

  if (Random::Value() > kind.SpawnChance) return;
  EoBase* item = kind.GetEo();
  if (!item) return;

  // The farther of two limits wins: with the car at 100 and a distance of 60 the first gives 160,
  // and an occupied stretch ending at 170 with a gap of 10 moves it to 180. The crossroad check
  // may change it again, so the PlayerForward limit is tested last.
  float x = player_x + kind.MinDistanceToPlayer;
  if (!kind.NotCheckLastEnv && xBuffer::Instance) {
    x = std::max(x, xBuffer::Instance->GetLastEnd() + kind.MinDistanceToLastSpawn);
  }
  if (xBuffer::Instance) x = xBuffer::Instance->CheckForCrossRoad(x);
  if (PlayerForward && x > PlayerForward->Position().x) return;

  const int lane = DrawLane(kind);
  if (lane < 0) return;

  sp = Vec3(x, 0, _lines->GetLineZ(lane));
  item->Spawn(std::to_string(++eoSpawnCounter), sp, lane);
  // Set after Spawn, so the kind's own distance replaces any that the spawn may have set.
  item->DistanceToDeactive = kind.DistanceToDeactive;
  kind.SetLastTimeTimer();
  // One that found no figure has already left, and is free in its pool again.
  if (!item->GetNode()->IsActive()) return;
  ActiveObjects.emplace_back(item);
  ++kind.Spawned;
  if (kind.FirstSpawnTime < 0) kind.FirstSpawnTime = RunTime();
}

// Draws until it hits an open lane. The scan beforehand is needed because the loop would never end
// with every lane banned; the warning does not stop it either. Lanes without a flag count as open,
// and a road without lanes gives -1.
int EoManager::DrawLane(const Eo& kind) const {
  const int lanes = _lines->Count();
  bool any_open = false;
  for (int lane = 0; lane < lanes; ++lane) any_open = any_open || !kind.Ban.IsBan(lane);
  if (!any_open) return -1;
  int lane = Random::Range(0, lanes);
  for (int draws = 1; kind.Ban.IsBan(lane); ++draws) {
    if (draws > kLaneDrawWarning) Log::Warning("Loooooooooooooooooop");
    lane = Random::Range(0, lanes);
  }
  return lane;
}

// Works in two passes, since Deactive takes the item off ActiveObjects and would upset a loop over
// that list. An item that ends at 120 with a distance of 30 goes once the car is past 150; those
// marked DeactiveManuel are left alone.
void EoManager::Despawn(float player_x) {
  for (const Ref<EoBase>& item : ActiveObjects) {
    if (item && !item->DeactiveManuel && item->EndX() + item->DistanceToDeactive < player_x) {
      deleteCondits.push_back(item);
      auto kind = std::ranges::find(Eos, item->MyType, &Eo::Type);
      if (kind != Eos.end()) ++kind->Passed;
    }
  }
  for (const Ref<EoBase>& item : deleteCondits) {
    if (item) item->Deactive();
  }
  deleteCondits.clear();
  std::erase_if(ActiveObjects, [](const Ref<EoBase>& item) { return !item; });
}

void EoManager::UpdateSections(float player_x, float dx) {
  if (!xBuffer::Instance) return;
  auto& sections = xBuffer::Instance->Sections;
  // After a drop the next entry waits for a later frame.
  for (size_t i = 0; i < sections.size(); ++i) {
    if (sections[i]->End < player_x) {
      sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  TrafficSections.PlayerDuring += dx;
  if (TrafficSections.PlayerDuring > TrafficSections.MinToCreateSection) {
    TrafficSections.PlayerDuring = 0;
    if (Random::Value() < TrafficSections.Chance) {
      // With a section ending at 500 and a Distance of 200 the next starts at 700; with none left
      // it starts FogPos ahead of the car.
      TrafficSections.Last = sections.empty() ? player_x + TrafficSections.FogPos
                                              : sections.back()->End + TrafficSections.Distance;
      MakeRandomSection();
    }
  }

  // Loops over a copy, so a listener may add or remove sections while the event is being raised.
  for (const auto& section : std::vector(sections)) {
    if (section->Start <= player_x && player_x <= section->End) {
      // The event repeats each frame, but the count rises only when the section differs from the
      // last one entered.
      if (section != last_entered_) {
        last_entered_ = section;
        ++SectionsEntered[static_cast<size_t>(section->Type)];
      }
      OnEnterSectonsEvent.Raise(section, section->Type);
    }
  }
  // Raised again each frame for as long as the run keeps a section that lies behind the car.
  if (GamePlay::Instance && GamePlay::Instance->CurrentSection &&
      GamePlay::Instance->CurrentSection->End < player_x) {
    OnExitSectionsEvent.Raise();
  }
}

void EoManager::MakeRandomSection() {
  auto& sections = xBuffer::Instance->Sections;
  // Refuses a start inside the last section, so that two rules do not overlap there.
  if (!sections.empty() && TrafficSections.Last < sections.back()->End) return;
  sectionCathcType = Random::Value() < 0.5f ? SectionType::NoStop : SectionType::NoHorn;
  auto section = std::make_shared<RoadSection>();
  section->Type = sectionCathcType;
  section->Start = TrafficSections.Last;
  section->End = TrafficSections.Last + TrafficSections.Length;
  sections.push_back(section);
  xBuffer::Instance->ReArenge();
}

// Adds the crossroad as a section that begins kCrossRoadMargin before its start area, then clears
// what already stands on it. The items are gathered first because Deactive changes ActiveObjects.
void EoManager::OnCreatedCrossRoad(CrossRoad& crossroad) {
  const float start = crossroad.StartArea->Position().x;
  const float end = crossroad.EndArea->Position().x;
  auto section = std::make_shared<RoadSection>();
  section->Type = SectionType::CrossRoad;
  section->Start = start - xBuffer::kCrossRoadMargin;
  section->End = end;
  section->CrossRoadRefrence = &crossroad;
  xBuffer::Instance->Sections.push_back(section);
  xBuffer::Instance->ReArenge();

  std::vector<Ref<EoBase>> standing;
  for (const Ref<EoBase>& item : ActiveObjects) {
    if (item &&
        EnvironmentGap::IsInGap(item->GetNode()->Position().x, item->EndX(), start, end - start)) {
      standing.push_back(item);
    }
  }
  for (const Ref<EoBase>& item : standing) {
    if (item) item->Deactive();
  }
}

// Goes round the spawn rules: no chance, distance, ban or timer is looked at, and the kind's
// record stays as it was. The item still joins ActiveObjects, so it is removed behind the car like
// the others.
EoBase* EoManager::CreatePassengerForToturial(float x, int lane) {
  auto kind = std::ranges::find(Eos, EoType::Passenger, &Eo::Type);
  if (kind == Eos.end()) return nullptr;
  EoBase* item = kind->GetEo();
  if (!item) return nullptr;
  item->Spawn("PassengerToturial", Vec3(x, 0, _lines->GetLineZ(lane)), lane);
  item->DistanceToDeactive = kind->DistanceToDeactive;
  if (!item->GetNode()->IsActive()) return nullptr;
  ActiveObjects.emplace_back(item);
  return item;
}

void EoManager::Active_DontMakeState() {
  DontMakeEO = true;
  // Only the list is emptied here; the objects themselves are not deactivated. The loop needs a
  // copy because DeactiveThisItem erases from the list.
  for (const Ref<EoBase>& item : std::vector(ActiveObjects)) DeactiveThisItem(item);
  ActiveObjects.clear();
}

void EoManager::DeativeAllBehindThis(float x, const std::vector<EoBase*>& exceptions) {
  Deactivate(x, exceptions, false);
}

void EoManager::DeleteAllThreatsBehindThis(float x, const std::vector<EoBase*>& exceptions) {
  Deactivate(x, exceptions, true);
}

// Compares where an item starts, not its EndX, so a long one that reaches past x is removed too.
void EoManager::Deactivate(float x, const std::vector<EoBase*>& exceptions, bool threats_only) {
  for (size_t i = 0; i < ActiveObjects.size(); ++i) {
    EoBase* item = ActiveObjects[i];
    if (!item || item->GetNode()->Position().x > x || isInThereExceptions(item, exceptions) ||
        (threats_only && !isThread(item->MyType))) {
      continue;
    }
    // The index steps back only if the list really shrank. At index 0 it wraps round and the
    // loop's increment brings it back to 0, which is well defined for size_t.
    const size_t before = ActiveObjects.size();
    item->Deactive();
    // Deactivating takes it off the list, so the next one has moved into its place.
    if (ActiveObjects.size() < before) --i;
  }
}

// A type that is not listed counts as harmless, so a new threat has to be added here to be cleared
// by DeleteAllThreatsBehindThis.
bool EoManager::isThread(EoType type) {
  switch (type) {
    case EoType::Hole:
    case EoType::Block:
    case EoType::Boshke:
    case EoType::BusStation:
    case EoType::Cars:
    case EoType::Ambulance:
    case EoType::Police:
    case EoType::MiniGames:
    case EoType::MoneyCar:
    case EoType::OilOnGround:
    case EoType::Pipe:
      return true;
    default:
      return false;
  }
}

bool EoManager::IsThereThisType(const std::vector<EoType>& types) const {
  return std::ranges::any_of(ActiveObjects, [&](const Ref<EoBase>& item) {
    return item && std::ranges::find(types, item->MyType) != types.end();
  });
}

bool EoManager::isInThereExceptions(const EoBase* e, const std::vector<EoBase*>& exceptions) {
  return std::ranges::find(exceptions, e) != exceptions.end();
}

void EoManager::ClearSideWalk(float a, float b) {
  if (Environment::Instance) Environment::Instance->RemoveItems(a, b);
}

// Takes the item off the list and nothing more; its node keeps its state. An item that is not
// listed changes nothing.
void EoManager::DeactiveThisItem(EoBase* item) {
  std::erase_if(ActiveObjects, [&](const Ref<EoBase>& active) { return active.Get() == item; });
}

}  // namespace kolvar
