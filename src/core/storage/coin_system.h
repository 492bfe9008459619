#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/storage/saved.h"
#include "core/tables/game_types.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Rect;
class SoundSource;
class Text;

/// The "+N" or "-N" beside a board.
class CoinSystem_AddNumber : public Component {
 public:
  Ref<Text> MyText;

  /// While it shows, further changes add to its number.
  void Active(int number, const Rect& pos, Callback<> end);
  /// The animation's last event.
  void OnEnd();

  KOLVAR_FIELDS(MyText)
  KOLVAR_OPERATIONS(OnEnd)

 private:
  int _number = 0;
  Callback<> _aend;
};

/// The wallet, and its two boards on the screen. Every change of a balance goes through `AddCoin`,
/// `AddGem`, `UseCoin` or `UseGem`, and is saved with the frame.
class CoinSystem : public Component {
 public:
  enum class VisibilityState { IsShowen, IsHidden };

  static constexpr char COIN_PREFS_NAME[] = "Coin";
  static constexpr char GEM_PREFS_NAME[] = "Gem";
  static constexpr int kStoredBalance = -1;

  static inline Ref<CoinSystem> Instance;

  Ref<Rect> CoinPos;  ///< Where flying coins land.
  Ref<SoundSource> Sfx;
  Ref<Rect> CoinBoardTransform;
  Ref<Rect> GemBoardTransform;
  float BoardMinSize = 0;
  float BoardMaxSize = 0;
  float EechLetterSize = 0;  ///< Board width for each character.
  Ref<Text> CoinText;
  Ref<Text> GemText;
  Ref<Rect> CoinBoardEndTransform;  ///< Where the pop-ups appear.
  Ref<Rect> GemBoardEndTransform;
  Ref<Node> DiscountBoard;
  Ref<Text> DiscountBoardText;
  std::vector<Ref<CoinSystem_AddNumber>> AddNumbers;
  Ref<Animator> BaseAnimator;  ///< Has the bool "IsShowen".
  float LerpDuration = 1;      ///< Seconds of a count-up.

  // Assigning to these tells neither the boards nor analytics.
  Saved<int> Coin{COIN_PREFS_NAME};
  Saved<int> Gem{GEM_PREFS_NAME};

  void AddCoin(int value, bool mute = false) { Add(CurrencyType::Coin, value, mute); }
  void AddGem(int value) { Add(CurrencyType::Gem, value, false); }
  /// Stores a gain at once but shows it only with `ShowGain`, for a prize that is revealed later.
  /// Returns the balance before.
  int AddUnseen(CurrencyType currency, int value);
  void ShowGain(CurrencyType currency, int before) {
    ShowChange(currency, Change::Gain, before, false);
  }

  /// `on_result` may be none. It runs before this returns: with true after the spend, or with
  /// false before the currency shop opens, if that was asked for. The caller reports the spending.
  void UseCoin(int value, bool show_store_not_enough, const Callback<bool>& on_result) {
    Use(CurrencyType::Coin, value, show_store_not_enough, on_result);
  }
  void UseGem(int value, bool show_store_not_enough, const Callback<bool>& on_result) {
    Use(CurrencyType::Gem, value, show_store_not_enough, on_result);
  }

  // The boards (coin_system_boards.cpp). They start hidden.

  VisibilityState CurrentState() const { return _currentState; }
  void SetState(VisibilityState state);
  bool IsVisible() const { return _currentState == VisibilityState::IsShowen; }
  Ref<Rect> GetWorldCoinPos() const { return CoinPos; }

  /// Shows both stored balances.
  void RefreshSizes();
  void RefreshCoinText(int coin = kStoredBalance) { Refresh(CurrencyType::Coin, coin); }
  void RefreshGemText(int gem = kStoredBalance) { Refresh(CurrencyType::Gem, gem); }
  /// Counts board `index` (0 coins, 1 gems) up or down, in place of any count under way.
  void goLerp(int index, int start, int end, Callback<> result = nullptr);
  CoinSystem_AddNumber* GetFree() const;

  void OnClickCoinBoard() { OpenShop(CurrencyType::Coin); }
  void OnClickGemBoard() { OpenShop(CurrencyType::Gem); }
  /// A factor below 1 shows the discount badge.
  void Instance_OnDiscountPrice(float factor);

  KOLVAR_FIELDS(CoinPos, Sfx, CoinBoardTransform, GemBoardTransform, BoardMinSize, BoardMaxSize,
                EechLetterSize, CoinText, GemText, CoinBoardEndTransform, GemBoardEndTransform,
                DiscountBoard, DiscountBoardText, AddNumbers, BaseAnimator, LerpDuration)
  KOLVAR_OPERATIONS(OnClickCoinBoard, OnClickGemBoard)

 private:
  /// A count-up under way.
  struct lerpClass {
    int lerpStart;
    int lerpTarget;
    Callback<> goLerp_result;
    float lerpT = 0;  ///< Seconds so far.
  };

  /// What each currency has on the screen.
  struct Board {
    Ref<Rect> plate;
    Ref<Text> text;
    Ref<Rect> pop_up_place;
    float target_width = 0;
    std::optional<lerpClass> count_up;
    Ref<CoinSystem_AddNumber> gain_pop_up;
    Ref<CoinSystem_AddNumber> spend_pop_up;
  };

  enum class Change { Gain, Spend };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Saved<int>& BalanceOf(CurrencyType currency) {
    return currency == CurrencyType::Coin ? Coin : Gem;
  }
  Board& BoardOf(CurrencyType currency) { return boards_.at(static_cast<size_t>(currency)); }

  void Add(CurrencyType currency, int value, bool mute);
  void Use(CurrencyType currency, int value, bool offer_shop, const Callback<bool>& on_result);
  void OpenShop(CurrencyType currency);
  void PollDeveloperKeys();

  void ShowChange(CurrencyType currency, Change change, int before, bool mute);
  void Refresh(CurrencyType currency, int value);
  void Write(Board& board, int value);
  void Animate(Board& board);

  std::array<Board, 2> boards_;  ///< By `CurrencyType`.
  VisibilityState _currentState = VisibilityState::IsShowen;
  float _discount = 1;
};

}  // namespace kolvar
