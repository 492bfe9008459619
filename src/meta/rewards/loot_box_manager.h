#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ports.h"
#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

class LootBoxVisual;
class Sprite;

/// The player's chests, and what each kind of chest holds.
class LootBoxManager : public Component, public LootBoxPort {
 public:
  enum class LootBoxType { Box1, Box2, Box3 };
  enum class GiftType { Coin, Gem, Hood, Spoiler, Sticker };

  /// A kind of chest.
  struct LootBox {
    struct Gift {
      std::string Name;
      GiftType Type = GiftType::Coin;
      int GiftNumber = 0;  ///< Coins or gems, or the item's position in its table.
      int Min = 0;         ///< The range that `GiftNumber` is drawn from, without `Max`.
      int Max = 0;

      KOLVAR_FIELDS(Name, Type, GiftNumber, Min, Max)
    };

    std::string Name;
    std::string FarsiName;
    LootBoxType Type = LootBoxType::Box1;
    Asset<Sprite> Avatar;
    Color MainColor;
    Color DarkColor;
    Template<LootBoxVisual> Prefab;  ///< The chest that bursts open.
    int TimeToOpen = 0;              ///< Seconds in a slot.
    bool GoToMakeRandom = false;     ///< Drawn from `AvailbleGifts` when opened.
    int GiftCount = 0;
    std::vector<Gift> Gifts;
    std::vector<Gift> AvailbleGifts;

    /// What comes out: the fixed gifts, or a fresh draw of no two of a type. None when the
    /// chest asks for more gifts than it offers.
    std::optional<std::vector<Gift>> GetGifts();
    bool TypeIsIn(GiftType type) const;

    KOLVAR_FIELDS(Name, FarsiName, Type, Avatar, MainColor, DarkColor, Prefab, TimeToOpen,
                  GoToMakeRandom, GiftCount, Gifts, AvailbleGifts)
  };

  /// How a gift's card looks.
  struct GiftAvatar {
    GiftType Type = GiftType::Coin;
    Asset<Sprite> Avatar;
    std::string Title;  ///< "*" stands for the amount.
    Color PanelColor;
    Color DarkerColor;
    Color GlowColor;

    KOLVAR_FIELDS(Type, Avatar, Title, PanelColor, DarkerColor, GlowColor)
  };

  /// A chest the player owns; everything but its name is saved under that name.
  struct LootBoxSave {
    std::string Name;

    int SlotIndex() const;  ///< -1 outside the slots.
    void SetSlotIndex(int slot) const;
    bool IsActivated() const;
    void SetIsActivated(bool activated) const;
    bool IsRewarded() const;
    void SetIsRewarded(bool rewarded) const;
    int BoxSample() const;  ///< Into `MainBoxes`.
    void SetBoxSample(int sample) const;
    int GiftIndex() const;  ///< Into `GiftBoxes`, or -1.
    void SetGiftIndex(int index) const;
    /// Ticks of the server clock when it went into its slot; kept on the device.
    int64_t StartTime() const;
    void SetStartTime(int64_t ticks) const;

    const LootBox& GetBoxRef() const;
    int OpenTimeLength() const { return GetBoxRef().TimeToOpen; }
    void Active(int64_t start_time, int slot_index) const;
    void AddData(std::string name, int type, int sample);
  };

  static inline Ref<LootBoxManager> Instance;

  std::vector<GiftAvatar> Avatars;
  std::vector<LootBox> MainBoxes;
  std::vector<LootBox> GiftBoxes;  ///< The like chest's, by how many it has given.
  LootBox TestLootBox;

  std::vector<LootBoxSave> Boxes;  ///< In the order they came.

  void AddBox(int type, int sample) override;
  void RemoveBox(const std::string& name);
  /// Ignores case and blanks round the name.
  LootBoxSave* GetBox(const std::string& name);
  bool IsAvailbleBoxForLooting() const;
  const GiftAvatar* GetAvatar(GiftType type) const;

  void Load();
  void Save() const;
  /// Every chest must give something: one that opens empty would hold the showcase for good.
  void CheckContent() override;

  /// A device-wide whole number kept as text, written to disk at once.
  static void SetLong(const std::string& key, int64_t value);
  static int64_t GetLong(const std::string& key, int64_t fallback);

  KOLVAR_FIELDS(Avatars, MainBoxes, GiftBoxes, TestLootBox)

 private:
  void OnCreate() override;
  void OnStart() override { Load(); }
};

}  // namespace kolvar
