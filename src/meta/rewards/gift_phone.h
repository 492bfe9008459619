#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kolvar {

class Image;
class SoundSource;
class Sprite;
class Text;

namespace NuboGames {

/// One gift of an answer.
struct GiftStruct {
  int CategoryID = 0;
  int ItemID = 0;
  std::string Reason;
  bool isFull = false;  ///< The entry holds a gift.

  GiftStruct() = default;
  GiftStruct(int category, int item, std::string reason, bool /*full*/)
      : CategoryID(category), ItemID(item), Reason(std::move(reason)), isFull(true) {}
};

/// At most this many gifts are kept from one answer.
inline constexpr int kMaxGifts = 10;

/// Reads the gift service's plain-text answer: "done", then records of a category line, an item
/// line and reason lines up to a line that begins with "---". Without "done" there are no gifts;
/// a record cut short or an id that is not a whole number spoils the whole answer (none).
std::optional<std::array<GiftStruct, kMaxGifts>> ReadGifts(std::string_view body);

/// The look of one kind of gift.
struct RewardCategory {
  int categoryIndex = 0;
  Asset<Sprite> icon;
  std::string textFormat;  ///< "{0}" stands for the item number.

  KOLVAR_FIELDS(categoryIndex, icon, textFormat)
};

/// A card that shows one gift until it is collected.
class GiftSection : public Component {
 public:
  Ref<Image> itemImage;
  Ref<Text> itemNameText;
  Ref<Text> reasonText;
  Ref<SoundSource> collectSound;
  int lineLength = 30;

  Event<int, int> OnCollected;

  void Activate(int category, int item, const std::string& reason);
  void CollectButton_Click();

  KOLVAR_FIELDS(itemImage, itemNameText, reasonText, Optional(collectSound), lineLength)
  KOLVAR_OPERATIONS(CollectButton_Click)

 private:
  std::string reason_;
  int category_ = 0, item_ = 0;
};

/// The window over the phone that asks the service and shows what it gives, one gift at a time.
class GiftsWindow : public Component {
 public:
  Ref<Node> Window;
  Ref<Node> DownloadingPanel;
  Ref<Node> ErrorPanel;
  Ref<Text> errorText;
  Ref<Node> NoGiftsPanel;
  Ref<Node> CloseButton;
  Ref<GiftSection> giftSection;

  void Activate(const std::string& code);
  void Deactivate();
  bool IsOpen() const;
  /// The same request and reading, answered to these instead of the window.
  void GetGifts(const std::string& code, Callback<> success, Callback<const std::string&> fail);
  void RetryButton_Click() { Activate(code_); }
  void CloseButton_Click() { Deactivate(); }

  const std::array<GiftStruct, kMaxGifts>& Gifts() const { return gifts_; }

  KOLVAR_FIELDS(Window, DownloadingPanel, ErrorPanel, errorText, NoGiftsPanel, CloseButton,
                giftSection)
  KOLVAR_OPERATIONS(RetryButton_Click, CloseButton_Click)

 private:
  void Send(const std::string& code, Callback<> success, Callback<const std::string&> fail);
  void ShowError(const std::string& error);
  void ShowGift(int index);
  void OnGiftCollected();

  bool validRequest = false;
  bool listening_ = false;
  std::string code_;
  int currentGiftIndex = 0;
  std::array<GiftStruct, kMaxGifts> gifts_;
};

/// The phone's keypad, on which the player dials a gift code.
class Phone : public Component {
 public:
  static constexpr int kMaxCharacters = 20;
  static constexpr float kHoldToPaste = 0.75f;

  /// Once for each collected gift; the main menu turns it into the reward.
  static inline Event<int, int> OnCollected;

  Ref<Node> PhoneObj;
  Ref<Text> screenText;
  Ref<SoundSource> dialButtonSoundEffect;
  Ref<GiftsWindow> giftsWindow;
  Ref<Node> PasteButton;

  static void Activate();
  void ActivatePhone();
  void KeypadButton_Click(std::string character);
  void BackSpaceButton_Click();
  void ResetButton_Click();
  void DialButton_Click();
  void CloseButton_Click();
  void PasteButton_Click();
  void ScreenText_Touched();
  void ScreenText_Detouched() { touching_ = false; }

  const std::string& Code() const { return code_; }

  KOLVAR_FIELDS(PhoneObj, screenText, dialButtonSoundEffect, giftsWindow, PasteButton)
  KOLVAR_OPERATIONS(ActivatePhone, KeypadButton_Click, BackSpaceButton_Click, ResetButton_Click,
                    DialButton_Click, CloseButton_Click, PasteButton_Click, ScreenText_Touched,
                    ScreenText_Detouched)

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetCode(std::string code);
  void Click(float pitch);

  std::string code_;
  double touch_start_ = 0;
  bool touching_ = false;
};

/// The gift-code feature of the menu: the service's address, the looks of its gifts and the texts
/// of its errors.
class FetchGifts : public Component {
 public:
  static inline Ref<FetchGifts> Instance;
  /// Right after `Phone::OnCollected`.
  static inline Event<int, int> OnCollected;

  std::string webserviceUrl;  ///< A path on the gift service, or a whole address.
  std::vector<RewardCategory> categories;
  std::string noInternetErrorMessage;
  std::string serverNotAvailableErrorMessage;
  std::string generalErrorMessage;
  Ref<Phone> phone;

  static void Activate();
  void Open() { Activate(); }
  std::string Address() const;
  const RewardCategory* Category(int index) const;

  KOLVAR_FIELDS(webserviceUrl, categories, noInternetErrorMessage, serverNotAvailableErrorMessage,
                generalErrorMessage, phone)
  KOLVAR_OPERATIONS(Open)

 private:
  void OnCreate() override;
  void giftSection_OnCollected(int category, int item);

  bool initialized = false;
};

}  // namespace NuboGames
}  // namespace kolvar
