/*
 * Runs a timing game in which taps on a sweeping needle fill or drain a stepped bar, and the bar
 * sets how fast the road rolls. A tap goes from the meter's frame update through its click event
 * to the game, which changes the step count, passes the new share to the bar and arms the meter
 * again after a pause. A full bar skips that and starts a chain of delayed steps that stops the
 * road and ends in ShowEnd.
 */
#include "run/minigames/mini_game_push_car.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "run/control/game_play.h"
#include "run/input/driver_voice.h"
#include "run/minigames/mini_game_driver.h"
#include "run/world/ground_piece.h"

namespace kolvar {

KOLVAR_COMPONENT(MiniGame_PushCar, Additive::AdditiveBase)
KOLVAR_COMPONENT(MiniGame_PushCar_Meter)
KOLVAR_COMPONENT(MiniGame_PushCar_Bar)
KOLVAR_COMPONENT(MiniGame_PushCar_BarDController)

namespace {

float Now() { return static_cast<float>(Time::Now()); }

// fmod keeps the sign of its input, so a negative remainder gets one more turn: -30 becomes 330,
// and 370 becomes 10.
float Degrees360(float angle) {
  const float wrapped = std::fmod(angle, 360.f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

void Say(DriverVoice::VoiceType line) {
  if (GamePlay::Instance && GamePlay::Instance->MyDriverVoice) {
    GamePlay::Instance->MyDriverVoice->Play(line);
  }
}

}  // namespace

void MiniGame_PushCar::CheckContent() {
  // A new arc starts between its own size and a full turn less it, so it never wraps past 360.
  if (CurrentDegree <= 0 || CurrentDegree > 180) {
    throw DataError(
        Format("CurrentDegree: the green arc must be more than 0 and at most 180 "
               "degrees, not {}",
               CurrentDegree));
  }
  if (MaxValue <= 0) throw DataError(Format("MaxValue: the push needs a step, not {}", MaxValue));
}

void MiniGame_PushCar::OnStart() {
  AdditiveBase::OnStart();
  MyMeter->OnClick.Add(this, [this](bool hit) { OnMeterClick(hit); });
  MyMeter->Active(CurrentDegree, RotateSpeed);
  MyBar->Init(MaxValue > 0 ? static_cast<float>(CurrentValue) / MaxValue : 0);
  UpdateWalk();
  for (const Ref<GroundPiece>& tile : RoadClasses) tile->SetLanes(GamePlay::kLaneCount);
}

void MiniGame_PushCar::Init() {
  AdditiveBase::Init();
  if (IsOnItsOwn()) {
    MyCameraAnimator->SetBool("Show", true);
    return;
  }
  MyDriver = MakeDriverFigure(*DriverParent);
}

void MiniGame_PushCar::Show() {
  MyCanvas->SetEnabled(true);
  MyCameraAnimator->SetBool("Show", true);
  Delay("_playDialogStart", kTalkDelay, [this] {
    // Lets OnFrame repeat the talk. Until now both talk times are 0, so the line would be due at
    // once.
    isFirstTimeIsDone = true;
    Talk();
  });
}

void MiniGame_PushCar::Talk() {
  Say(DriverVoice::VoiceType::holdadan);
  LastTimeTalk = Now();
  NextTimeTalk = Random::Range(MinTimeToTalk, MaxTimeToTalk);
}

void MiniGame_PushCar::EndAdditive(bool is_done) { AdditiveBase::EndAdditive(is_done); }

void MiniGame_PushCar::OnMeterClick(bool hit) {
  const float full = static_cast<float>(std::max(MaxValue, 1));
  if (hit) {
    CorrectClickSfx->Play();
    if (CurrentValue < MaxValue) ++CurrentValue;
    MyBar->SetValue(CurrentValue / full);
    // A full bar returns before the rematch delay, so the meter stays clicked and takes no more
    // taps. isWin is still false here, so UpdateWalk sets the top speed until the "_win" step.
    if (CurrentValue == MaxValue) {
      StartWin();
      UpdateWalk();
      return;
    }
  } else {
    WrongClickSfx->Play();
    if (CurrentValue > 0) --CurrentValue;
    MyBar->SetValue(CurrentValue / full);
  }
  Delay("reMatch", kRematchDelay, [this] { MyMeter->Active(CurrentDegree, RotateSpeed); });
  UpdateWalk();
}

// Turns the step count into the driver's animation and the road speed. An empty bar or a win means
// standing still; otherwise the speed runs from MinSpeed to MaxSpeed by the filled share. With the
// defaults, 1 step of 5 gives 0.6 + 2.4 * 0.2 = 1.08 units a second, and 5 steps give 3.
void MiniGame_PushCar::UpdateWalk() {
  Animator* moves = MyDriver ? MyDriver->Get<Animator>() : nullptr;
  if (moves) moves->SetInteger("Hand", kPushingHands);
  if (CurrentValue == 0 || isWin) {
    if (moves) moves->SetInteger("State", 0);
    currentRoadSpeed = 0;
    return;
  }
  const float share = std::clamp(static_cast<float>(CurrentValue) / MaxValue, 0.f, 1.f);
  if (moves) {
    moves->SetInteger("State", 1);
    moves->SetFloat("WalkSpeed", share);
  }
  currentRoadSpeed = MinSpeed + (MaxSpeed - MinSpeed) * share;
}

void MiniGame_PushCar::StartWin() {
  TitlePanelObj->SetActive(false);
  StartCarSfx->Play();
  Delay("_win", kWinDelay, [this] {
    GoAwayCarSfx->Play();
    Say(DriverVoice::VoiceType::holdadan_tamam);
    MyMeter->Deactive();
    MyBar->Deactive();
    // Set before UpdateWalk, which would otherwise read the full bar and set the road rolling
    // again.
    isWin = true;
    currentRoadSpeed = 0;
    UpdateWalk();
    CarAnimator->SetTrigger("GoAway");
    Delay("_endWin", kEndWinDelay, [this] {
      FinishAudioSfx->Play();
      ShowEnd(WinCoin, WinHonor);
    });
  });
}

void MiniGame_PushCar::Leave() {
  if (IsDelayed("_endHide")) return;
  MyCameraAnimator->SetBool("Show", false);
  Delay("_endHide", kLeaveDelay, [this] { EndAdditive(true); });
}

void MiniGame_PushCar::OnFrame() {
  const Input& keys = Input::Get();
  if (keys.KeyPressed(Key::Escape)) Leave();
  if (KOLVAR_DEBUG_KEYS && keys.KeyPressed(Key::Space)) MyMeter->Active(kTestDegree, kTestSpeed);
  // Escape is read above this return, so leaving still works after a win.
  if (isWin) return;

  const float dt = Time::Delta();
  for (const Ref<Node>& wheel : WheelTransform) {
    wheel->Turn(Vec3(currentRoadSpeed * dt * kWheelTurn, 0, 0));
  }
  for (const Ref<Node>& piece : Roads) {
    Vec3 at = piece->LocalPosition();
    at.x -= currentRoadSpeed * dt;
    if (at.x <= DetectPos) at.x = SpawnPos;
    piece->SetLocalPosition(at);
  }
  if (isFirstTimeIsDone && Now() >= LastTimeTalk + NextTimeTalk) Talk();
}

// Arms the dial for one tap. StartAngle is the arc's upper end, drawn so that the whole arc stays
// within one turn: at 40 degrees it falls between 40 and 320, so the arc begins between 0 and 280.
void MiniGame_PushCar_Meter::Active(float degree, float rotate_speed) {
  isClicked = false;
  GetNode()->SetActive(true);
  Degree = degree;
  Speed = rotate_speed;
  MeterGreenImage->fill = degree / 360;
  StartAngle = Degrees360(Random::Range(degree, 360 - degree));
  MeterGreenTransform->SetLocalEuler(Vec3(0, 0, StartAngle));
}

void MiniGame_PushCar_Meter::Deactive() { GetNode()->SetActive(false); }

float MiniGame_PushCar_Meter::NeedleAngle() const { return Degrees360(MyNeedle->LocalEuler().z); }

// Plain comparisons are enough because Active keeps the arc from crossing 360. With StartAngle 100
// and Degree 40, needles from 60 to 100 hit, while 59 and 101 miss.
bool MiniGame_PushCar_Meter::IsOnArc(float angle) const {
  const float needle = Degrees360(angle);
  return Degrees360(StartAngle - Degree) <= needle && needle <= Degrees360(StartAngle);
}

void MiniGame_PushCar_Meter::Click() {
  if (isClicked) return;
  isClicked = true;
  NeedleAnimator->SetTrigger("Click");
  OnClick.Raise(IsOnArc(NeedleAngle()));
}

void MiniGame_PushCar_Meter::OnFrame() {
  if (!isClicked) {
    MyNeedle->SetLocalEuler(
        Vec3(0, 0, Degrees360(MyNeedle->LocalEuler().z + Speed * Time::Delta())));
    // Taps count once the dial can be seen.
    const auto* canvas = GetNode()->GetAbove<Canvas>();
    // Tested after the needle has moved, so the tap is judged at the angle set in this frame.
    if (Input::Get().PointerPressed() && (!canvas || canvas->IsEnabled())) Click();
  }
  NeedleInArc = IsOnArc(NeedleAngle());
  MeterGreenImage->color = NeedleInArc && !isClicked ? LitArcColor : ArcColor;
}

void MiniGame_PushCar_Bar::SetValue(float value) {
  Vec3 scale = MyRect->GetNode()->LocalScale();
  scale.x = value;
  MyRect->GetNode()->SetLocalScale(scale);
}

float MiniGame_PushCar_Bar::Length() const { return MyRect->GetNode()->LocalScale().x; }

void MiniGame_PushCar_Bar::OnFrame() {
  const float length = Length();
  // Covers part of the remaining gap, so the strip slows as it nears Target. At Speed 6 a frame of
  // 0.02 s covers 12% of it; the clamp keeps a long frame from overshooting.
  SetValue(length + (Target - length) * std::clamp(Time::Delta() * Speed, 0.f, 1.f));
}

void MiniGame_PushCar_BarDController::Init(float current) {
  CurrentValue = current;
  BackBar->SetValue(current);
  FrontBar->SetValue(current);
  GetNode()->SetActive(true);
}

void MiniGame_PushCar_BarDController::SetValue(float target) {
  if (CurrentValue == target) return;
  // An earlier change may still be waiting to set its second strip, and would put the old target
  // over the new one.
  if (change_) change_->Stop();
  change_ = Run(Change(target, target > CurrentValue));
  CurrentValue = target;
}

Sequence MiniGame_PushCar_BarDController::Change(float target, bool grows) {
  BackBar->myImage->color = grows ? GrowColor : ShrinkColor;
  MiniGame_PushCar_Bar& first = grows ? *BackBar : *FrontBar;
  MiniGame_PushCar_Bar& then = grows ? *FrontBar : *BackBar;
  first.Target = target;
  co_await Seconds(kFollowDelay);
  then.Target = target;
}

void MiniGame_PushCar_BarDController::Deactive() { GetNode()->SetActive(false); }

}  // namespace kolvar
