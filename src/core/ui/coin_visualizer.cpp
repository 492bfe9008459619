/*
 * Sends pooled coins from a world point to a target rect and runs the payment's callback once.
 * ShowCoin files the callback under the flight's id, Launch sends the coins out one by one, and a
 * coin that lands reports that id to OnArrivedItem. The first report takes the callback out of the
 * map, so the flight's later coins find nothing left to call.
 */
#include "core/ui/coin_visualizer.h"

#include "core/ui/widget_tools.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace kolvar {

KOLVAR_COMPONENT(CoinVisualizer_Coin)
KOLVAR_COMPONENT(CoinVisualizer)

void CoinVisualizer_Coin::Active(std::string id, Vec3 start_pos, Ref<Rect> target_pos,
                                 float /*depth*/, float time, Callback<const std::string&> on_end) {
  _id = std::move(id);
  _startPos = {start_pos.x, start_pos.y, 0};
  tTransform = target_pos;
  Active_OnEnd = std::move(on_end);
  lerpT = 0;
  lerpD = time;
  GetNode()->SetActive(true);
  GetNode()->SetPosition(_startPos);
  MyAudio->Play();
}

void CoinVisualizer_Coin::OnFrame() {
  lerpT += RealDeltaUnlessPaused();
  // At 0.35 s of 0.7 the coin is halfway. A lost target ends the flight at once, and a duration of
  // zero never reaches the division.
  if (tTransform && lerpT < lerpD) {
    GetNode()->SetPosition(Lerp(_startPos, tTransform->GetNode()->Position(), lerpT / lerpD));
    return;
  }
  // The coin is still active during the callback, so GetFreeCoin cannot hand it out again before
  // this landing is done.
  CallOnce(Active_OnEnd, _id);
  Deactive();
}

void CoinVisualizer::ShowCoin(std::string id, Vec3 start_world_pos, Ref<Rect> target, int count,
                              Callback<> on_arrived) {
  if (!IsLive()) return CallOnce(on_arrived);

  // Two equal payments at one spot are still two payments.
  while (_showCoinDic.contains(id)) id += '+';
  // While "test" is pending, a second "test" is filed as "test+".
  _showCoinDic[id] = std::move(on_arrived);
  Run(Launch(id, worldToUISpace(*MyCanvas, start_world_pos), target, count));
}

Sequence CoinVisualizer::Launch(std::string id, Vec3 start, Ref<Rect> target, int count) {
  const auto on_arrival = Guard(this, [this](const std::string& flight) { OnArrivedItem(flight); });
  bool any_flew = false;
  // A coin that finds the pool empty is skipped, not retried. At normal game speed the default
  // 0.05 s and 0.7 s keep about 14 coins in the air.
  for (int i = 0; i < count; ++i) {
    co_await Seconds(SpawnDelay);
    if (CoinVisualizer_Coin* coin = GetFreeCoin()) {
      coin->Active(id, start, target, CurveDepth, MoveDuration, on_arrival);
      any_flew = true;
    }
  }
  if (!any_flew) OnArrivedItem(id);
}

void CoinVisualizer::OnArrivedItem(const std::string& id) {
  if (auto flight = _showCoinDic.extract(id)) CallOnce(flight.mapped());
}

void CoinVisualizer::OnDisable() {
  // The map is emptied before the calls, so nothing a callback does to it can disturb the loop.
  for (auto& [id, on_arrived] : std::exchange(_showCoinDic, {})) CallOnce(on_arrived);
}

CoinVisualizer_Coin* CoinVisualizer::GetFreeCoin() const { return FirstInactive(Coins); }

Vec3 CoinVisualizer::worldToUISpace(const Canvas& /*canvas*/, Vec3 world_pos) {
  // A scene without a camera is all interface, so its points are on the canvas already. Below a
  // canvas, world positions are the screen's pixels.
  const Camera* camera = Camera::Main();
  if (!camera) return Vec3(Vec2(world_pos), 0);
  return Vec3(Vec2(camera->WorldToScreen(world_pos)), 0);
}

}  // namespace kolvar
