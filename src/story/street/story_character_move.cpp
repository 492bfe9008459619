/*
 * Moves the driver figure along the street and lets the camera follow. The buttons and MoveToPos
 * only set the direction flags; OnFrame turns them into steps, checks the street's ends and closes
 * an automatic walk through Arrive. Active has to place the figure first, because it copies the
 * street's limits that each step is tested against. The camera eases towards TargetPoint in the
 * late frame and keeps its view within the same street ends.
 */
#include "story/street/story_character_move.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "run/objects/driver.h"
#include "story/conversation/conversation_system.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_Env)
KOLVAR_COMPONENT(Story_CharacterMove)
KOLVAR_COMPONENT(Story_Camera)

namespace {

/// How near a walk on its own must come to its target to have arrived.
constexpr float kArrival = 0.05f;

}  // namespace

float Story_CharacterMove::X() const { return MyDriver->MyTransform()->Position().x; }

// Without a Story_Env the limits keep their earlier values, which are both 0 at first.
void Story_CharacterMove::Active(Vec3 position) {
  goRight = goLeft = false;
  if (Story_Env::Instance) {
    limitMinX = Story_Env::Instance->LeftLimit;
    limitMaxX = Story_Env::Instance->RightLimit;
  }
  MyDriver->MyTransform()->SetPosition(position);
  MyDriver->Spawn(position);
  if (MyDriver->MyAnimator) MyDriver->MyAnimator->SetFloat("WalkSpeed", MyDriver->StepValue);
}

void Story_CharacterMove::OnClickRight_Down() {
  // Only one direction can be held: a second button pressed meanwhile is ignored, and during an
  // automatic walk both are.
  if (isAutoMove || goRight || goLeft) return;
  goRight = true;
}

void Story_CharacterMove::OnClickRight_Up() {
  if (!isAutoMove) goRight = false;
}

void Story_CharacterMove::OnClickLeft_Down() {
  if (isAutoMove || goRight || goLeft) return;
  goLeft = true;
}

void Story_CharacterMove::OnClickLeft_Up() {
  if (!isAutoMove) goLeft = false;
}

void Story_CharacterMove::MoveToPos(float x, Callback<> end) {
  // A new walk replaces the callback of an unfinished one, which is then not called.
  end_move_to_pos_ = std::move(end);
  targetAutoWalk = x;
  goRight = x > X();
  goLeft = !goRight;
  isAutoMove = true;
}

void Story_CharacterMove::StopMoveToPos() {
  isAutoMove = false;
  goRight = goLeft = false;
  end_move_to_pos_ = nullptr;
}

void Story_CharacterMove::OnFrame() {
  if (!MyDriver) return;
  Node* figure = MyDriver->MyTransform();
  const float step = MyDriver->StepValue * Time::Delta();
  const float x = figure->Position().x;
  bool walking = false;
  bool blocked = false;
  if (goRight) {
    // The whole step must fit, as it is not shortened: at 9.95 with a step of 0.1 and a limit of
    // 10, the figure stays at 9.95.
    if (x + step <= limitMaxX) {
      figure->SetLocalScale(Vec3(1, 1, 1));
      figure->Move(figure->Right() * step);
      walking = true;
    } else {
      blocked = true;
    }
  } else if (goLeft) {
    if (x - step >= limitMinX) {
      figure->SetLocalScale(Vec3(-1, 1, 1));
      figure->Move(figure->Right() * -step);
      walking = true;
    } else {
      blocked = true;
    }
  }
  if (MyDriver->MyAnimator) MyDriver->MyAnimator->SetInteger("State", walking ? 1 : 0);
  if (!isAutoMove) return;
  // A long frame can step over the target, and a target past a street end is never reached:
  // either way the walk is over, or it would hold the walk buttons for good.
  const float now = figure->Position().x;
  // With a target of 3, a step of 0.3 from 2.9 lands on 3.2, outside kArrival, and only this test
  // ends the walk.
  const bool passed = (goRight && now > targetAutoWalk) || (goLeft && now < targetAutoWalk);
  if (std::abs(now - targetAutoWalk) < kArrival || passed || blocked) Arrive();
}

void Story_CharacterMove::Arrive() {
  // The flags are cleared before the callback runs, so that a callback which starts another walk
  // does not lose its direction.
  isAutoMove = false;
  goRight = goLeft = false;
  CallOnce(end_move_to_pos_);
}

void Story_Camera::Switch() {
  CurrentTarget = CurrentTarget == Target::Character ? Target::Sky : Target::Character;
}

Node* Story_Camera::GetTarget() const {
  return CurrentTarget == Target::Character ? CharacterPos.Get() : SkyPos.Get();
}

void Story_Camera::ChangePorfile() {
  // Goes from the last profile back to the first. Profiles must not be empty, since its size is
  // the divisor.
  CurrentProfile = (CurrentProfile + 1) % static_cast<int>(Profiles.size());
}

Vec3 Story_Camera::CheckPos(Vec3 position) const {
  if (!Story_Env::Instance) return position;
  // A size of 5 and an aspect of 2 give a half width of 10, so with a right limit of 30 the camera
  // stops at x 20. In a street narrower than the view the left test comes last and wins.
  const float half_width = MyCamera->orthographic_size * MyCamera->Aspect();
  if (position.x + half_width > Story_Env::Instance->RightLimit) {
    position.x = Story_Env::Instance->RightLimit - half_width;
  }
  if (position.x - half_width < Story_Env::Instance->LeftLimit) {
    position.x = Story_Env::Instance->LeftLimit + half_width;
  }
  return position;
}

Vec3 Story_Camera::TargetPoint() const {
  Node* target = GetTarget();
  const Vec3 base = target ? target->Position() : CameraNode->Position();
  Vec3 point = base + GetCurrentProfile().Offset;
  const auto& talk = Conversation::ConversationSystem::Instance;
  if (talk && talk->IsPlaying) point.y -= TalkDrop;
  return CheckPos(point);
}

void Story_Camera::OnLateFrame() {
  if (Profiles.empty()) return;
  // At a speed of 4, a frame of 0.1 s covers 40% of the remaining way. The clamp makes a frame
  // over 0.25 s land on the target instead of beyond it.
  const float follow = std::clamp(FollowSpeed * Time::Delta(), 0.f, 1.f);
  const Vec3 from = CameraNode->Position();
  CameraNode->SetPosition(from + (TargetPoint() - from) * follow);
  const float zoom = std::clamp(ZoomSpeed * Time::Delta(), 0.f, 1.f);
  MyCamera->orthographic_size += (GetCurrentProfile().Zoom - MyCamera->orthographic_size) * zoom;
}

void Story_Camera::SkipToPlayer() {
  CameraNode->SetPosition(TargetPoint());
  MyCamera->orthographic_size = GetCurrentProfile().Zoom;
}

}  // namespace kolvar
