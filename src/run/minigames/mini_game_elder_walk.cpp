/*
 * Runs a mini-game in which the driver walks an elder across a busy road. OnStart picks the elder,
 * Init adds the driver's figure, and Show lets the elder ask for help, then hands over control and
 * starts the traffic after a delay. OnFrame moves the pair and the camera, times the voice lines
 * and sends out cars from a fixed pool. The driver's trigger reports back: a car leads to ResetPos
 * and the far kerb to Win. CurrentState ties these together, as walking needs Controll.
 */
#include "run/minigames/mini_game_elder_walk.h"

#include <algorithm>

#include "core/boot/main_manager.h"
#include "core/tables/drivers_db.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "run/control/game_play.h"
#include "run/input/driver_voice.h"
#include "run/minigames/mini_game_driver.h"
#include "run/world/ground_piece.h"

namespace kolvar {

KOLVAR_COMPONENT(MiniGame_ElderWalk, Additive::AdditiveBase)
KOLVAR_COMPONENT(MiniGame_ElderWalk_Car)
KOLVAR_COMPONENT(MiniGame_ElderWalk_Npc)
KOLVAR_COMPONENT(MiniGame_ElderWalk_Driver)

namespace {

/// Device-wide: the elder helped last time.
constexpr const char* kLastNpcKey = "MG_EW_LastNpcUsed";
/// Seconds of the puff, the empty kerb and the return.
constexpr float kHiddenSeconds = 0.2f, kBackSeconds = 0.5f, kShownSeconds = 0.1f;
/// Engine sounds vary a little from car to car.
constexpr float kMinPitch = 0.9f, kMaxPitch = 1.1f, kMinVolume = 0.5f, kMaxVolume = 1;

float Now() { return static_cast<float>(Time::Now()); }

}  // namespace

void MiniGame_ElderWalk::OnStart() {
  ChooseNpc();
  // Kept before anyone walks, as SendBack returns the pair to this spot.
  driverStartPos = DriverParent->LocalPosition();
  for (const Ref<GroundPiece>& tile : RoadClasses) tile->SetLanes(GamePlay::kLaneCount);
  CurrentState = State::None;
  AdditiveBase::OnStart();
}

void MiniGame_ElderWalk::ChooseNpc() {
  if (Npcs.empty()) return;
  const int last = Prefs::GetInt(kLastNpcKey, -1);
  int index = Random::Index(Npcs);
  // The number of draws is capped, so a list with a single elder still ends with that one.
  for (int draw = 1; draw < kNpcDraws && index == last; ++draw) index = Random::Index(Npcs);
  for (const Ref<MiniGame_ElderWalk_Npc>& npc : Npcs) npc->GetNode()->SetActive(false);
  Prefs::SetInt(kLastNpcKey, index);
  CurrentNpc = Npcs[index];
  CurrentNpc->GetNode()->SetActive(true);
  // Starting from the present place keeps the first frame from counting as a step.
  lastPos = DriverParent->LocalPosition();
}

void MiniGame_ElderWalk::Init() {
  AdditiveBase::Init();
  // On its own the scene gets no driver's figure, which is why OnFrame tests MyDriver before
  // animating it.
  if (IsOnItsOwn()) {
    MyCameraAnimator->SetBool("Show", true);
    return;
  }
  MyDriver = MakeDriverFigure(*DriverObj);
  if (MyDriver) MyDriver->SetPosition(DriverSpawnPoint->Position());
}

void MiniGame_ElderWalk::Show() {
  if (CurrentNpc) CurrentNpc->Ask();
  isFirstTimeIsDone = true;
  LastTimeTalk = Now();
  NextTimeTalk = kFirstTalk;
  MyCameraAnimator->SetBool("Show", true);
  Delay("_playDialogStart", kCanvasDelay, [this] {
    // Buttons, traffic and control start together, so no car comes while the pair cannot move yet.
    MyCanvas->SetEnabled(true);
    buildCar = true;
    currentTimeToMake = Random::Range(MinTimeToMakeCar, MaxTimeToMakeCar);
    CurrentState = State::Controll;
  });
}

void MiniGame_ElderWalk::Walk(float direction) {
  Node& pair = *DriverParent;
  Vec3 at = pair.LocalPosition();
  // Only the limit ahead counts, so the pair can turn back from either edge.
  const bool can = direction > 0 ? at.x < MaxDriverX : at.x > MinDriverX;
  if (can) {
    at.x += direction * MoveSpeed * Time::Delta();
    pair.SetLocalPosition(at);
  }
  Vec3 scale = pair.LocalScale();
  // Mirrors the pair to face its way. This runs only on a step, so it keeps facing that way when
  // it stops.
  scale.x = direction > 0 ? 1.f : -1.f;
  pair.SetLocalScale(scale);
}

void MiniGame_ElderWalk::OnFrame() {
  if (CurrentState == State::Controll) {
    // Left wins when both buttons are held.
    if (isLeft) {
      Walk(-1);
    } else if (isRight) {
      Walk(1);
    }
    if (KOLVAR_DEBUG_KEYS && Input::Get().KeyPressed(Key::Q)) ResetPos();
  }

  // The reminders go on while the pair is being sent back and stop with the win.
  if (CurrentState != State::Win && isFirstTimeIsDone && Now() >= LastTimeTalk + NextTimeTalk) {
    if (GamePlay::Instance && GamePlay::Instance->MyDriverVoice) {
      GamePlay::Instance->MyDriverVoice->Play(DriverVoice::VoiceType::komak_salmand);
    }
    LastTimeTalk = Now();
    NextTimeTalk = Random::Range(MinTimeToTalk, MaxTimeToTalk);
  }

  const Vec3 at = DriverParent->LocalPosition();
  // Taken from the distance moved, not from the buttons, so a button held at the edge shows the
  // pair standing.
  const bool walking = std::abs(at.x - lastPos.x) > kMovedX;
  if (CurrentNpc) CurrentNpc->MyAnimator->SetBool("Walk", walking);
  if (MyDriver) {
    if (auto* moves = MyDriver->Get<Animator>()) {
      moves->SetInteger("State", walking ? 1 : 0);
      moves->SetFloat("WalkSpeed", walking ? 1.f : 0.f);
    }
  }
  lastPos = at;

  const float pair_x = DriverParent->Position().x;
  Vec3 cam = CamTransform->Position();
  // Within OffsetCamera the camera rests; beyond it, it closes part of the gap each frame, and the
  // clamp keeps a long frame from overshooting.
  if (std::abs(pair_x - cam.x) > OffsetCamera) {
    cam.x += (pair_x - cam.x) * std::clamp(CameraFollowSpeed * Time::Delta(), 0.f, 1.f);
    CamTransform->SetPosition(cam);
  }

  if (buildCar && Now() >= lastTimeToMake + currentTimeToMake) {
    lastTimeToMake = Now();
    currentTimeToMake = Random::Range(MinTimeToMakeCar, MaxTimeToMakeCar);
    MakeCar();
    // The first car has already set last_lane_, so with several lanes a second one takes another
    // lane.
    if (Random::Value() < kSecondCarChance) MakeCar();
  }
}

void MiniGame_ElderWalk::MakeCar() {
  // An inactive car is a free one. When all are on the road, no car is sent this time.
  const auto free = std::ranges::find_if(
      Cars, [](const Ref<MiniGame_ElderWalk_Car>& car) { return !car->GetNode()->IsActive(); });
  if (free == Cars.end() || LinesX.empty()) return;
  int lane = -1;
  for (int draw = 0; draw < kLaneDraws; ++draw) {
    const int drawn = Random::Index(LinesX);
    if (drawn != last_lane_ || LinesX.size() == 1) {
      lane = drawn;
      break;
    }
  }
  // Every draw hit the last lane, so this car is skipped; a single lane is accepted at once.
  if (lane < 0) return;
  last_lane_ = lane;
  (*free)->Send(LinesX[lane], CarSpawnZ);
}

void MiniGame_ElderWalk::ResetPos() {
  // On the way back he is out of reach, and after the win the pair stays on the far kerb.
  if (CurrentState == State::Escape || CurrentState == State::Win) return;
  Run(SendBack());
}

Sequence MiniGame_ElderWalk::SendBack() {
  // Out of Controll the buttons do nothing. The waits add up to 0.8 seconds and a frame before
  // control returns.
  CurrentState = State::Escape;
  PoofSfx->Play();
  SmokeParticleObj->SetPosition(DriverPariclePos->Position());
  SmokeParticleTr->Play();
  co_await NextFrame();
  // Hidden behind the first puff, so the jump back to the start is not seen.
  DriverObj->SetActive(false);
  co_await Seconds(kHiddenSeconds);
  DriverParent->SetLocalPosition(driverStartPos);
  co_await Seconds(kBackSeconds);
  DriverObj->SetActive(true);
  // The mark is read again so that the second puff appears where it is now.
  SmokeParticleObj->SetPosition(DriverPariclePos->Position());
  SmokeParticleTr->Play();
  PoofSfx->Play();
  co_await Seconds(kShownSeconds);
  CurrentState = State::Controll;
}

void MiniGame_ElderWalk::Win() {
  // Touching the finish again must not pay out the reward twice.
  if (CurrentState == State::Win) return;
  TitlePanelObj->SetActive(false);
  for (const Ref<Node>& node : WinDeactiveObj) node->SetActive(false);
  WinSfx->Play();
  if (CurrentNpc) {
    CurrentNpc->Thank(Guard(this, [this] {
      // This comes later, from the elder's OnFrame when the thanks have been spoken, and the
      // mini-game may have been put away by then.
      if (!GetNode()->IsActiveInWorld()) return;
      if (GamePlay::Instance && GamePlay::Instance->MyDriverVoice) {
        GamePlay::Instance->MyDriverVoice->Play(DriverVoice::VoiceType::komak_salmand_tamam);
      }
    }));
  }
  // Ends walking, reminders and resets, but buildCar stays set, so the traffic keeps flowing.
  CurrentState = State::Win;
  ShowEnd(WinCoin, WinHonor);
}

void MiniGame_ElderWalk_Car::SetRandomMaterial() {
  if (Materials.empty()) return;
  // One paint is drawn for the whole car, so its meshes match.
  const Asset<Material>& paint = Random::Pick(Materials);
  for (const Ref<MeshRenderer>& mesh : MyMeshs) mesh->material = paint;
}

void MiniGame_ElderWalk_Car::Send(float x, float z) {
  SetRandomMaterial();
  const Vec3 at = MyTransform->LocalPosition();
  // The height stays as the scene has it; only the lane and the starting point change.
  MyTransform->SetLocalPosition({x, at.y, z});
  GetNode()->SetActive(true);
  // Without clips the source plays the one it already has.
  if (!Clips.empty()) MyAudioSource->clip = Random::Pick(Clips);
  MyAudioSource->pitch = Random::Range(kMinPitch, kMaxPitch);
  MyAudioSource->volume = Random::Range(kMinVolume, kMaxVolume);
  MyAudioSource->Play();
}

void MiniGame_ElderWalk_Car::OnFrame() {
  Node& car = *MyTransform;
  // The car drives along its own forward axis, so its rotation sets the direction.
  car.SetLocalPosition(car.LocalPosition() +
                       car.LocalRotation() * Vec3(0, 0, Speed * Time::Delta()));
  // EndX is compared with z, so cars have to head for lower z. Switching the node off also returns
  // the car to the pool that MakeCar searches.
  if (car.LocalPosition().z < EndX) GetNode()->SetActive(false);
}

void MiniGame_ElderWalk_Npc::Say(const std::vector<Asset<SoundClip>>& clips) {
  if (clips.empty()) return;
  MyAudioSource->PlayClip(Random::Pick(clips));
}

void MiniGame_ElderWalk_Npc::Ask() { Say(AskDialogues); }

void MiniGame_ElderWalk_Npc::Thank(Callback<> done) {
  thanks_done_ = std::move(done);
  Say(ThanksDialogues);
  // With no thanks to play, done still comes, at the first frame in which the source is silent.
  thanking_ = true;
}

void MiniGame_ElderWalk_Npc::OnFrame() {
  if (!thanking_ || MyAudioSource->IsPlaying()) return;
  thanking_ = false;
  // Moved out before the call, so done may itself call Thank without its new callback being lost.
  if (Callback<> done = std::move(thanks_done_)) done();
}

void MiniGame_ElderWalk_Driver::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.GetNode()->Tag();
  // Colliders with other tags are ignored.
  if (tag == "NpcCar") {
    Parent->ResetPos();
  } else if (tag == "Finish") {
    Parent->Win();
  }
}

}  // namespace kolvar
