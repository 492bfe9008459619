#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/saved.h"
#include "core/tables/game_types.h"
#include "engine/content/asset.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Button;
class Image;
class SoundSource;
class Sprite;
class Text;

/// One label on the prize wheel.
class SpinWheel_Item : public Component {
 public:
  Ref<Text> MyText;
  Ref<Image> MyImage;
  Ref<Animator> MyAnimator;  ///< Has the trigger "Dance".

  void Set(const std::string& text, const Asset<Sprite>& sprite);
  void Dance();

  KOLVAR_FIELDS(MyText, MyImage, Optional(MyAnimator))
};

/// The pointer over the wheel, which flicks each time a peg passes under it.
class SpinWheel_Tick : public Component, public ContactListener {
 public:
  Ref<Animator> MyAnimator;  ///< State "Idle", trigger "Move", float "Speed".
  Ref<SoundSource> TickSfx;

  KOLVAR_FIELDS(MyAnimator, Optional(TickSfx))

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// The wheel itself: it turns with an easing to a slot drawn by weight and pays it out.
class SpinWheel : public Component {
 public:
  enum class ItemType { Coin = 0, Gem = 1 };

  struct Slot {
    ItemType MyType = ItemType::Coin;
    int Degree = 0;  ///< The wheel's angle that puts this slot under the pointer.
    Ref<SpinWheel_Item> Item;
    int Value = -1;
    Asset<Sprite> MySprite;
    int Chance = 1;            ///< Its weight in the draw.
    bool JustPayMode = false;  ///< Only on spins paid for with gems.

    KOLVAR_FIELDS(MyType, Degree, Item, Value, Optional(MySprite), Chance, JustPayMode)
  };

  std::vector<Slot> Slots;
  Ref<Node> WheelRect;  ///< What turns.
  float SpinDuration = 4;
  float ExtraDegree = 1440;  ///< Whole turns before the slot comes round.
  float TickMaxSpeed = 10;
  Ref<SpinWheel_Tick> MyTick;
  Ref<SoundSource> SpinSfx;
  Ref<SoundSource> GetItemSfx;

  bool IsSpining = false;
  int TargetSlotIndex = 0;

  void Spin(bool is_pay_mode, Callback<const Slot&> reward);
  int GetRandomSlot(bool pay_mode) const;
  void SetTickSpeed(float flow);
  float Angle() const { return angle_; }

  KOLVAR_FIELDS(Slots, WheelRect, SpinDuration, ExtraDegree, TickMaxSpeed, MyTick,
                Optional(SpinSfx), Optional(GetItemSfx))

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetAngle(float degrees);

  Callback<const Slot&> reward_;
  float elapsed_ = 0, duration_ = 1, flow_ = 0;
  float start_angle_ = 0, end_angle_ = 0, angle_ = 0;
};

/// The daily prize wheel page of the main menu: one free spin a day by the server clock, and more
/// for gems, each dearer than the one before.
class MenuDailyReward : public Component {
 public:
  enum class Type { SpinWheel = 0 };

  Ref<Node> Page;
  Ref<Node> SpinWheelPage;
  Ref<Node> LoadingPage;
  Ref<Node> ErrorConnection;
  Ref<Node> ConnectingPage;
  Ref<SpinWheel> MyWheel;
  Ref<Text> PriceText;
  Ref<Button> SpinButton;
  Ref<Node> DontHaveAnyFreeObj;  ///< Shown once today's free spin is used.
  Ref<Node> PriceGemObj;         ///< The gem beside a paid spin's price.
  int EachAttemptPrice = 5;      ///< Gems; the n-th paid spin costs n times this.
  std::string NotificationTitle;
  std::string NotificationDesc;

  Saved<int> TodayAttemptsCount{"MDR_TodayAttemptsCount"};
  Saved<int> LastDayGetWheel{"MDR_LastDayGetWheel", -1};

  /// Online, asks whether a new day has begun; offline answers false at once.
  void IsShowWheelPageOnStartup(Callback<bool> result);
  void Active(Type type);
  void OpenWheel() { Active(Type::SpinWheel); }
  void OnCloseClick();
  void OnClickSpin();

  KOLVAR_FIELDS(Page, SpinWheelPage, LoadingPage, ErrorConnection, ConnectingPage, MyWheel,
                PriceText, SpinButton, DontHaveAnyFreeObj, Optional(PriceGemObj), EachAttemptPrice,
                NotificationTitle, NotificationDesc)
  KOLVAR_OPERATIONS(OpenWheel, OnCloseClick, OnClickSpin)

 private:
  void CompareLastDayWithToday(Callback<bool> result);
  void Refresh();
  /// The prize is drawn as the wheel starts, and is the player's from then on: it is saved in the
  /// same frame as the gems paid or the free spin spent, so leaving while the wheel turns loses
  /// neither. The boards show it when the wheel stops.
  void StartSpin(int attempts);
  void Keep(const SpinWheel::Slot& slot, int attempts);
  void Reveal(const SpinWheel::Slot& slot);
  /// The n-th paid spin's price, which no save can push past what a wallet holds.
  int SpinPrice(int attempts) const;

  bool isSpining = false;
  int todayNumber = -1;
  std::optional<std::pair<CurrencyType, int>>
      prize_;  ///< Kept, not yet shown: and the balance before.
};

}  // namespace kolvar
