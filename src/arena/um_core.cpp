/*
 * Stages a match with the opponents that UM_MenuScene has drawn, or with none when there is no
 * such menu. OnStart places a random share of the bots, _Start2 brings in the player's car, and
 * waitForStart3 adds the remaining bots, gives them targets and sets IsGameStarted, without which
 * the cars do not move. From then on the cars report back: OnHit plays a collision's sound, and
 * DestroyCar takes a wreck out of ActiveCars and pushes the others away.
 */
#include "arena/um_core.h"

#include "arena/um_ai.h"
#include "arena/um_car_move.h"
#include "arena/um_menu_scene.h"
#include "arena/um_player.h"
#include "car/drive/car_movement.h"
#include "core/storage/player_info.h"
#include "core/tables/cars_db.h"
#include "engine/audio/sound_source.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_Core, UM_PlayableScene)

void UM_Core::OnCreate() { Instance = this; }

void UM_Core::OnStart() {
  MyCameras->TargetTransform = CenterPos;
  spawnPosTakenes.assign(SpawnPoses.size(), false);
  npcMakerCounter = 0;
  const int opponents = UM_MenuScene::Instance
                            ? static_cast<int>(UM_MenuScene::Instance->CurrentNpcCarIndexes.size())
                            : 0;
  // The upper end is left out: 5 opponents give 0 to 4, so at least one is still to come in
  // waitForStart3.
  const int at_once = opponents > 0 ? Random::Range(0, opponents) : 0;
  for (int i = 0; i < at_once; ++i) {
    MakeNpcCar(i, false);
    ++npcMakerCounter;
  }
  OnLoadSuccessfull();
  Delay("_Start2", kPlayerDelay, [this] { _Start2(); });
}

// Leaves the fighter without its Init, which the callers run once they have named it or attached
// the player to it.
UM_CarMove* UM_Core::MakeCar(const CarsDB::CarClass& record, const std::string& id, Node& spawn) {
  CarMovement* car = CarMovement::Create(record, Cars);
  car->InitForMiniGame(id, record);
  Node& node = *car->GetNode();
  node.SetPosition(spawn.Position());
  node.SetRotation(spawn.Rotation());
  UM_CarMove* fighter = node.Add<UM_CarMove>();
  return fighter;
}

void UM_Core::MakeNpcCar(int index, bool /*withParticle*/) {
  UM_MenuScene& menu = *UM_MenuScene::Instance;
  Node* slot = GetRandomSpawnPos();
  const CarsDB::CarClass& record = CarsDB::Instance->Cars.at(menu.CurrentNpcCarIndexes.at(index));
  UM_CarMove* fighter = MakeCar(record, UM_MenuScene::GetNpcNamePP(index), *slot);
  if (HasIndex(menu.CurrentNpcPlayerNames, index)) {
    fighter->GetNode()->SetName(menu.CurrentNpcPlayerNames[index]);
  }
  fighter->Init();
  fighter->RotateVector = Vec3(0, Random::Range(200.f, 250.f), 0);
  UM_AI* bot = fighter->GetNode()->Add<UM_AI>();
  AIs.emplace_back(bot);
  // Comes after the fighter's Init, so IsReady is already set and the bot schedules its first
  // search at once.
  bot->Init(*fighter);
}

Node* UM_Core::GetRandomSpawnPos() {
  for (int draw = 0; draw < kSlotDraws; ++draw) {
    const int slot = Random::Index(SpawnPoses);
    if (!spawnPosTakenes[slot]) {
      // DestroyCar does not give the slot back; OnStart clears the marks.
      spawnPosTakenes[slot] = true;
      return SpawnPoses[slot];
    }
  }
  Log::Warning("While is loop!");
  return SpawnPoses.at(0);
}

void UM_Core::_Start2() {
  const int owned = UM_MenuScene::Instance ? UM_MenuScene::Instance->PlayerCarIndedx
                                           : PlayerInfo::Instance->CurrentCar.Get();
  const PlayerInfo::CarData& car = PlayerInfo::Instance->Cars.at(owned);
  UM_CarMove* fighter = MakeCar(car.GetDatabaseClass(), car.UniqueId, *PlayerSpawnPos);
  Player = fighter->GetNode()->Add<UM_Player>();
  Player->Car = fighter;
  fighter->Init();
  Run(waitForStart3());
}

Sequence UM_Core::waitForStart3() {
  co_await Seconds(Random::Range(0.5f, 1.1f));
  const int opponents = UM_MenuScene::Instance
                            ? static_cast<int>(UM_MenuScene::Instance->CurrentNpcCarIndexes.size())
                            : 0;
  // Goes on where OnStart stopped: after 3 of 5 bots it makes numbers 3 and 4, each after a wait
  // of up to 1.5 s.
  for (int i = npcMakerCounter; i < opponents; ++i) {
    co_await Seconds(Random::Range(0.f, 1.5f));
    MakeNpcCar(i, false);
  }
  for (const Ref<UM_AI>& bot : AIs) {
    // A bot's first search may have run with fewer than two cars listed and found no target, so
    // all search again now that everyone is in.
    if (bot) bot->FindNewTarget();
  }
  co_await Seconds(Random::Range(0.5f, 1.1f));
  if (Player && Player->Car) MyCameras->TargetTransform = Player->Car->GetNode();
  IsGameStarted = true;
  if (Sounds && BellClip) Sounds->PlayOneShot(BellClip);
}

void UM_Core::DestroyCar(UM_CarMove& cm) {
  // First, so that the wreck is not pushed by its own blast. Entries whose car is already gone are
  // dropped too, since the loop below uses each one unchecked.
  std::erase_if(ActiveCars, [&](const Ref<UM_CarMove>& car) { return !car || car.Get() == &cm; });
  const Vec3 blast = cm.GetNode()->Position() + Vec3(0, 1, 0);
  ExplosionParticle.Instantiate(blast, Quat(1, 0, 0, 0), GetNode());
  for (const Ref<UM_CarMove>& car : ActiveCars) car->Explosion(blast, kBlastRadius, kBlastForce);
}

void UM_Core::OnHit(bool betweenCars, float speed) {
  // Two cars report the same hit, so the first report in a frame is played and later ones are
  // dropped.
  if (!Sounds || Time::Frame() == last_hit_frame_) return;
  last_hit_frame_ = Time::Frame();
  if (!betweenCars) {
    Sounds->PlayOneShot(WallClip);
  } else {
    // Between cars `speed` is the sum of both speeds: two cars at 12 make 24, which is above 22
    // and sounds heavy.
    Sounds->PlayOneShot(speed > kHeavyHit ? HeavyHitClip : HitClip);
  }
}

}  // namespace kolvar
