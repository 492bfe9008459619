#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "meta/rewards/loot_box_manager.h"

namespace kolvar {

class Animator;
class Camera;
class Canvas;
class Image;
class LootBoxCarItemPage;
class LootBoxCart;
class LootBoxVisual;
class MeshRenderer;
class SoundSource;
class Text;

class BuyCarShowcase_Scene;

/// Presents a new car, or opens a chest, in a small scene over the current one, and tells the
/// caller when it is over. It lives on the boot object.
class BuyCarShowcase : public Component {
 public:
  enum class State { Car = 0, LootBox = 1 };

  /// The id under which a given car is shown: it has no look of its own saved yet.
  static constexpr char kDisplayId[] = "buyCar";

  static inline Ref<BuyCarShowcase> Instance;

  std::string EnvScene;

  State CurrentState = State::Car;
  CarType CurrentType = CarType::Pride_Taxi;
  std::string CustomID;
  LootBoxManager::LootBox currentLootBox;
  Ref<BuyCarShowcase_Scene> CurrentScene;

  bool IsOpen() const { return opening_ || CurrentScene; }

  // Each does nothing while a showcase is open, and forgets its `end` then.
  void ShowCar(CarType type, Callback<> end) { ShowCar(kDisplayId, type, std::move(end)); }
  void ShowCar(std::string id, CarType type, Callback<> end);
  void ShowLootBox(const LootBoxManager::LootBox& loot, Callback<> end);

  void SceneStarted(BuyCarShowcase_Scene& scene);
  void SceneEnded();

  KOLVAR_FIELDS(EnvScene)

 private:
  void OnCreate() override { Instance = this; }
  void Open(State state, Callback<> end);

  Callback<> end_;
  bool opening_ = false;  // Between the request and the scene's start.
};

/// The showcase scene: a car on a turntable with its name, or a chest that the player holds
/// until it bursts, and then taps through the gifts.
class BuyCarShowcase_Scene : public Component {
 public:
  // The car.
  Ref<Animator> CarAnimator;
  Ref<Node> CarCanvas;
  Ref<Camera> CarCamera;
  Ref<Node> ParentOfCar;
  Ref<Text> CarNameText;
  Ref<Image> CarNameBackgroundImage;
  Ref<SoundSource> StartCarSfx;
  Ref<Node> SmokeParticle;

  // The chest.
  Ref<Node> LootBase;
  Ref<Node> ChestParent;
  float ChestCurrentTimeMax = 2;              ///< Seconds of unbroken holding that open it.
  Ref<Animator> LootBoxCameraHolderAnimator;  ///< Trigger "Next".
  Ref<Animator> LootBoxCameraShakeAnimator;   ///< Trigger "Shake".
  Ref<Node> Loot_HoldYourFingerTextObj;
  Ref<Text> LootBoxCartNumberText;
  Ref<Node> LootBoxCartNumberObj;  ///< Shown while there is a count to show.
  std::vector<Ref<LootBoxCart>> Carts;
  Ref<LootBoxCarItemPage> LootboxCarPage;
  Ref<SoundSource> ChestOpenSFX;
  Ref<SoundSource> PoofSFX;
  Ref<SoundSource> HoldFingerSfx;

  // The look, drawn afresh each time.
  Ref<Camera> MyCamera;
  Ref<Camera> LootCamera;
  Ref<MeshRenderer> MyGround;
  std::vector<Color> Colors;
  std::vector<Color> Colors2;  ///< Behind the car's name, one for each of `Colors`.

  // Calls of the car's animation.
  void StartAnimation() {}
  void EndAnimation();
  void PlayCarNameSfx();

  void OnClickClaim();
  void ShowCurrentLootBox();
  void GoNextCart();

  /// The player's cars, in order, that do not own item `number` of that kind.
  static std::vector<int> GetCarsFor(LootBoxManager::GiftType type, int number);
  /// Adds the item to the car's owned ones and fits it.
  static void AddItemToCar(LootBoxManager::GiftType type, int car_index, int number,
                           int color_index);

  float ChestCurrentTime() const { return chest_time_; }

  KOLVAR_FIELDS(CarAnimator, CarCanvas, CarCamera, ParentOfCar, CarNameText, CarNameBackgroundImage,
                StartCarSfx, SmokeParticle, LootBase, ChestParent, ChestCurrentTimeMax,
                LootBoxCameraHolderAnimator, LootBoxCameraShakeAnimator, Loot_HoldYourFingerTextObj,
                LootBoxCartNumberText, Optional(LootBoxCartNumberObj), Carts, LootboxCarPage,
                ChestOpenSFX, PoofSFX, HoldFingerSfx, MyCamera, LootCamera, MyGround, Colors,
                Colors2)
  KOLVAR_OPERATIONS(StartAnimation, EndAnimation, PlayCarNameSfx, OnClickClaim, ShowCurrentLootBox,
                    GoNextCart)

 private:
  void OnStart() override;
  void OnFrame() override;

  void StartCar(BuyCarShowcase& showcase);
  void StartLootBox(BuyCarShowcase& showcase);
  void HoldStep();
  void loot_open();
  void Grant();
  void ShowCount(const std::string& text);

  Ref<LootBoxVisual> chest_;
  Ref<LootBoxCart> current_cart_;
  std::vector<LootBoxManager::LootBox::Gift> gifts_;
  int current_gift_ = 0;
  float chest_time_ = 0;
  bool is_loot_ = false;
  bool waiting_for_hold_ = false;
  bool opened_ = false;
  bool ready_for_tap_ = false;
};

}  // namespace kolvar
