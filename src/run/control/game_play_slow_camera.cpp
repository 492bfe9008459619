/*
 * Replays a moment from several cameras at once, with the coin boards hidden and a MainManager
 * flag raised meanwhile. Active picks three targets and a layout, turns on that layout's cameras
 * and schedules Deactive, which undoes all this and then reports the end. The look-at component
 * works apart from them and follows one point each frame.
 */
#include "run/control/game_play_slow_camera.h"

#include <algorithm>

#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "core/storage/coin_system.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_SlowCamera)
KOLVAR_COMPONENT(GamePlay_SlowCamera_LookAter)

namespace {

/// Draws for a pose that differs from those already taken give up after this many.
constexpr int kMostTargetRedraws = 21;
/// And draws for a layout that has no more cameras than there are poses.
constexpr int kMostLayoutRedraws = 31;

int DrawPoseOtherThan(size_t count, int a, int b) {
  int pick = 0;
  // The pick starts at 0, so pose 0 is taken without a draw when it is free: with a = 2, b becomes
  // 0, and c is then redrawn while it is 0 or 2. With a single pose each draw repeats it, and the
  // limit ends the loop with that same pose.
  for (int redraw = 0; (pick == a || pick == b) && redraw < kMostTargetRedraws; ++redraw)
    pick = Random::Range(0, static_cast<int>(count));
  return pick;
}

void ShowBoards(CoinSystem::VisibilityState state) {
  if (CoinSystem::Instance) CoinSystem::Instance->SetState(state);
}

}  // namespace

void GamePlay_SlowCamera::SetRefrences() {
  AllCamera.clear();
  for (const Layout& layout : Layouts) {
    for (const Layout::Cam& cam : layout.Cams) {
      if (!cam.Camera) continue;
      Ref<Node> node = cam.Camera->GetNode();
      if (std::find(AllCamera.begin(), AllCamera.end(), node) == AllCamera.end())
        AllCamera.push_back(node);
    }
  }
}

const GamePlay_SlowCamera::Layout& GamePlay_SlowCamera::PickLayout(size_t pose_count) const {
  int pick = Random::Index(Layouts);
  for (int redraw = 0; Layouts[pick].Cams.size() > pose_count && redraw < kMostLayoutRedraws;
       ++redraw)
    pick = Random::Index(Layouts);
  // After the last redraw the layout may still have more cameras than there are poses; Active
  // copes, because its target list has three entries in any case.
  return Layouts[pick];
}

void GamePlay_SlowCamera::Active(float time, Callback<> on_end, const std::vector<Vec3>& poses) {
  if (MainManager::Instance) MainManager::Instance->IsSlowCameraRunning = true;
  ShowBoards(CoinSystem::VisibilityState::IsHidden);
  end_action_ = std::move(on_end);
  GetNode()->SetActive(true);

  // The listed cameras go off first, so none from an earlier layout stays on beside the chosen
  // ones.
  for (const Ref<Node>& camera : AllCamera) {
    if (camera) camera->SetActive(false);
  }
  if (!poses.empty() && !Layouts.empty()) {
    const int a = Random::Index(poses);
    const int b = DrawPoseOtherThan(poses.size(), a, a);
    const int c = DrawPoseOtherThan(poses.size(), a, b);
    const Vec3 targets[] = {poses[a] + Offset, poses[b] + Offset2, poses[c] + Offset3};

    const Layout& layout = PickLayout(poses.size());
    for (size_t i = 0; i < layout.Cams.size(); ++i) {
      Camera* camera = layout.Cams[i].Camera;
      if (!camera) continue;
      camera->GetNode()->SetActive(true);
      camera->viewport = layout.Cams[i].Rect;
      // A fourth camera and those after it share the third target: i = 3 gives min(3, 2) = 2.
      camera->GetNode()->Face(targets[std::min<size_t>(i, 2)]);
    }
  }
  Delay("Deactive", time, [this] { Deactive(); });
}

void GamePlay_SlowCamera::Deactive() {
  if (MainManager::Instance) MainManager::Instance->IsSlowCameraRunning = false;
  ShowBoards(CoinSystem::VisibilityState::IsShowen);
  GetNode()->SetActive(false);
  // Comes last, so the callback finds the flag cleared and the node already off.
  CallOnce(end_action_);
}

void GamePlay_SlowCamera_LookAter::OnFrame() {
  GamePlay* run = GamePlay::Instance;
  if (!run || !run->MyCar || !run->SlowMotionPos) return;
  GetNode()->Face(run->SlowMotionPos->Position() + Offset);
}

}  // namespace kolvar
