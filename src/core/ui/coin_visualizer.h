#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class Canvas;
class Rect;
class SoundSource;

/// One flying coin. Its flight keeps its pace in slow motion and follows a moving target.
class CoinVisualizer_Coin : public Component {
 public:
  Ref<SoundSource> MyAudio;

  /// The flight is straight, whatever the depth.
  void Active(std::string id, Vec3 start_pos, Ref<Rect> target_pos, float depth, float time,
              Callback<const std::string&> on_end);
  void Deactive() { GetNode()->SetActive(false); }

  KOLVAR_FIELDS(MyAudio)

 private:
  void OnFrame() override;

  std::string _id;
  Vec3 _startPos{0};
  Ref<Rect> tTransform;
  Callback<const std::string&> Active_OnEnd;
  float lerpT = 0;  ///< Seconds flown.
  float lerpD = 0;  ///< Seconds to fly.
};

/// Flies coins from a point in the world to the wallet. A scene that pays this way places the
/// template core/flying_coins.
class CoinVisualizer : public Component {
 public:
  static inline Ref<CoinVisualizer> Instance;

  std::vector<Ref<CoinVisualizer_Coin>> Coins;
  Ref<Canvas> MyCanvas;
  float SpawnDelay = 0.05f;   ///< Seconds of game time before each coin.
  float MoveDuration = 0.7f;  ///< Seconds.
  float CurveDepth = 0;

  /// `on_arrived` runs exactly once, so it is the place to pay: when the first coin lands, or else
  /// as soon as none can, because the pool stayed empty or the scene is closing.
  void ShowCoin(std::string id, Vec3 start_world_pos, Ref<Rect> target, int count,
                Callback<> on_arrived);
  void OnArrivedItem(const std::string& id);

  CoinVisualizer_Coin* GetFreeCoin() const;
  /// Where the main camera sees a world point, as a position for a node on the canvas.
  static Vec3 worldToUISpace(const Canvas& canvas, Vec3 world_pos);

  KOLVAR_FIELDS(Coins, MyCanvas, SpawnDelay, MoveDuration, CurveDepth)

 private:
  void OnCreate() override { Instance = this; }
  void OnDisable() override;

  Sequence Launch(std::string id, Vec3 start, Ref<Rect> target, int count);

  std::map<std::string, Callback<>> _showCoinDic;  ///< Flights that have not called back yet.
};

}  // namespace kolvar
