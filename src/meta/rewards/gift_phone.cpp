/*
 * Sends a dialled code to the gift service and hands out the gifts of the answer one by one.
 * Phone::Activate goes through FetchGifts to open the keypad; dialling gives the code to
 * GiftsWindow, whose Send fills gifts_ by way of ReadGifts. GiftSection shows one entry, and its
 * OnCollected event serves two listeners: the feature, which passes the gift on to the public
 * events, and the window, which moves to the next entry. The feature must register first, which
 * holds when the keypad is opened through FetchGifts::Activate before the first dial.
 */
#include "meta/rewards/gift_phone.h"

#include <algorithm>
#include <cctype>

#include "core/online/service_addresses.h"
#include "core/text/persian_lang.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/platform/http.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar::NuboGames {

KOLVAR_COMPONENT(GiftSection)
KOLVAR_COMPONENT(GiftsWindow)
KOLVAR_COMPONENT(Phone)
KOLVAR_COMPONENT(FetchGifts)

namespace {

// 16 * 1024 = 16384 bytes, passed to the request as its max_bytes.
constexpr size_t kMaxAnswerBytes = size_t{16} * 1024;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// Decimal digits of any script, as the keypad's paste takes them.
bool IsDecimalDigit(char32_t c) {
  // Each entry is the zero of ten consecutive digits, so 0x6F0 covers 0x6F0 to 0x6F9.
  constexpr char32_t kZeros[] = {U'0',  0x660, 0x6F0,  0x7C0,  0x966,  0x9E6, 0xA66,
                                 0xAE6, 0xB66, 0xBE6,  0xC66,  0xCE6,  0xD66, 0xE50,
                                 0xED0, 0xF20, 0x1040, 0x17E0, 0x1810, 0xFF10};
  return std::ranges::any_of(kZeros, [c](char32_t zero) { return c >= zero && c <= zero + 9; });
}

}  // namespace

// The body "done\n2\n5\nhello\n---\n" splits into six pieces. The record takes pieces 1 to 4 and
// yields category 2, item 5 and reason "hello"; the empty sixth piece then ends the loop.
std::optional<std::array<GiftStruct, kMaxGifts>> ReadGifts(std::string_view body) {
  std::array<GiftStruct, kMaxGifts> gifts;
  const std::vector<std::string> lines = Split(body, '\n');
  // Only the start of the trimmed first line is compared, in lower case, so "Done." passes too.
  if (lines.empty() || !Lower(Trim(lines[0])).starts_with("done")) return gifts;
  // The service ends its lines with a bare line feed; anything else is not its answer.
  if (body.find('\r') != body.npos) return std::nullopt;

  size_t at = 1;
  int count = 0;
  // A text that ends with a line break leaves one empty piece after it.
  const auto at_end = [&] {
    return at >= lines.size() || (at + 1 == lines.size() && lines[at].empty());
  };
  while (!at_end()) {
    // A record needs both id lines; a lone one makes the answer unreadable.
    if (at + 1 >= lines.size()) return std::nullopt;
    const std::optional<int> category = ParseInt(lines[at]);
    const std::optional<int> item = ParseInt(lines[at + 1]);
    if (!category || !item) return std::nullopt;
    at += 2;
    // A reason may have no lines or several, which are joined again with line feeds.
    std::vector<std::string> reason;
    while (at < lines.size() && !lines[at].starts_with("---")) reason.push_back(lines[at++]);
    if (at >= lines.size()) return std::nullopt;  // Cut short inside a record.
    ++at;
    // Records past the tenth are still parsed but not kept, so a broken one among them also spoils
    // the answer.
    if (count < kMaxGifts) gifts[count++] = GiftStruct(*category, *item, Join(reason, "\n"), true);
  }
  return gifts;
}

// The card.

void GiftSection::Activate(int category, int item, const std::string& reason) {
  category_ = category;
  item_ = item;
  reason_ = reason;
  if (const RewardCategory* look =
          FetchGifts::Instance ? FetchGifts::Instance->Category(category) : nullptr) {
    // A textFormat of "Car {0}" with item 7 gives "Car 7".
    itemImage->sprite = look->icon;
    itemNameText->text =
        PersianLang::GetText(ReplaceAll(look->textFormat, "{0}", std::to_string(item)));
  }
  reasonText->text = PersianLang::GetText(reason);
  GetNode()->SetActive(true);
}

void GiftSection::CollectButton_Click() {
  Log::Info("GiftSection {}:{}", category_, item_);
  if (collectSound) collectSound->Play();
  // Hidden first, so that the next gift, which the window shows on this same card, stays shown.
  GetNode()->SetActive(false);
  OnCollected.Raise(category_, item_);
}

// The window.

bool GiftsWindow::IsOpen() const { return Window->IsActive(); }

void GiftsWindow::Activate(const std::string& code) {
  if (!listening_) {
    // After the feature's own listener, so that a gift is paid before the next one shows.
    listening_ = true;
    giftSection->OnCollected.Add(this, [this](int, int) { OnGiftCollected(); });
  }
  Window->SetActive(true);
  // Kept for RetryButton_Click, which sends the same code again.
  code_ = code;
  ErrorPanel->SetActive(false);
  NoGiftsPanel->SetActive(false);
  giftSection->GetNode()->SetActive(false);
  DownloadingPanel->SetActive(true);
  // The window cannot be closed by its button while it waits; both the success and the error path
  // show the button again.
  CloseButton->SetActive(false);
  // Deactivate clears this, so an answer that arrives while the window is closed changes no panel,
  // though Send still stores its gifts.
  validRequest = true;
  Send(
      code,
      [this] {
        if (!validRequest) return;
        DownloadingPanel->SetActive(false);
        currentGiftIndex = 0;
        // ReadGifts fills the array from the front without gaps, so the first entry tells whether
        // there are any gifts.
        if (gifts_[0].isFull) {
          ShowGift(0);
        } else {
          NoGiftsPanel->SetActive(true);
        }
        CloseButton->SetActive(true);
      },
      [this](const std::string& error) {
        if (validRequest) ShowError(error);
      });
}

void GiftsWindow::GetGifts(const std::string& code, Callback<> success,
                           Callback<const std::string&> fail) {
  // Send stores the answer before it calls success, so the caller can read it from Gifts() there.
  Send(code, std::move(success), std::move(fail));
}

void GiftsWindow::Send(const std::string& code, Callback<> success,
                       Callback<const std::string&> fail) {
  const std::string address = FetchGifts::Instance ? FetchGifts::Instance->Address() : "";
  // The dialled code travels in the form field named "email".
  HttpRequest request{.url = address,
                      .form = HttpForm{{"email", code}},
                      .timeout = ServiceAddresses::Timeout(),
                      .max_bytes = kMaxAnswerBytes};
  Http::Send(this, std::move(request),
             [this, success = std::move(success), fail = std::move(fail)](const HttpResponse& r) {
               // A failed transfer leaves gifts_ as it was, unlike an answer, which clears it even
               // when it cannot be read.
               if (!r.Ok()) {
                 if (fail) fail(r.error);
                 return;
               }
               // Every answer replaces the gifts before it, so none can be collected twice.
               gifts_ = {};
               const auto gifts = ReadGifts(r.body);
               if (!gifts) {
                 Log::Warning("The gift answer could not be read");
                 if (fail) fail("unreadable answer");
                 return;
               }
               gifts_ = *gifts;
               if (success) success();
             });
}

void GiftsWindow::ShowError(const std::string& error) {
  const FetchGifts* feature = FetchGifts::Instance.Get();
  // The kind of error is told by words in its text, whatever their case: "Couldn't resolve host"
  // gives the no-internet message, "Couldn't connect to server" the server one. An unreadable
  // answer matches none of them and gets the general message.
  const std::string lower = Lower(error);
  std::string message;
  if (feature) {
    if (lower.find("resolve") != lower.npos) {
      message = feature->noInternetErrorMessage;
    } else if (lower.find("couldn't connect") != lower.npos ||
               lower.find("not found") != lower.npos || lower.find("notfound") != lower.npos) {
      message = feature->serverNotAvailableErrorMessage;
    } else {
      message = feature->generalErrorMessage;
    }
  }
  errorText->text = PersianLang::GetText(message);
  DownloadingPanel->SetActive(false);
  ErrorPanel->SetActive(true);
  CloseButton->SetActive(true);
}

void GiftsWindow::ShowGift(int index) {
  const GiftStruct& gift = gifts_.at(index);
  giftSection->Activate(gift.CategoryID, gift.ItemID, gift.Reason);
}

void GiftsWindow::OnGiftCollected() {
  gifts_.at(currentGiftIndex) = {};  // Collected once, never again.
  ++currentGiftIndex;
  // The bound is tested first, because after the tenth gift the index is 10, one past the end of
  // the array.
  if (currentGiftIndex < kMaxGifts && gifts_[currentGiftIndex].isFull) {
    ShowGift(currentGiftIndex);
  } else {
    Deactivate();
  }
}

void GiftsWindow::Deactivate() {
  validRequest = false;
  Window->SetActive(false);
}

// The keypad.

void Phone::Activate() { FetchGifts::Activate(); }

void Phone::ActivatePhone() {
  // Closes a window left from an earlier call, so that the keypad opens uncovered.
  giftsWindow->Deactivate();
  PhoneObj->SetActive(true);
}

void Phone::OnStart() {
  SetCode("");
  PasteButton->SetActive(false);
}

// All changes of the code go through here, which keeps the screen equal to what will be dialled.
void Phone::SetCode(std::string code) {
  code_ = std::move(code);
  screenText->text = code_;
}

void Phone::Click(float pitch) {
  if (!dialButtonSoundEffect) return;
  dialButtonSoundEffect->pitch = pitch;
  dialButtonSoundEffect->Play();
}

void Phone::KeypadButton_Click(std::string character) {
  if (CharacterCount(code_) >= kMaxCharacters) {
    Log::Info("screen is full");
    return;
  }
  const bool digit =
      character.size() == 1 && std::isdigit(static_cast<unsigned char>(character[0]));
  // Higher digits sound higher: "5" plays at 0.85 + 0.015 * 5 = 0.925. Other keys, and digits of
  // more than one byte, keep 0.85.
  Click(digit ? 0.85f + 0.015f * static_cast<float>(character[0] - '0') : 0.85f);
  SetCode(code_ + character);
}

void Phone::BackSpaceButton_Click() {
  if (code_.empty()) return;
  // Decoded first, so that a whole character is removed and not just the last byte of one.
  std::u32string characters = DecodeUtf8(code_);
  characters.pop_back();
  SetCode(EncodeUtf8(characters));
  Click(0.85f);
}

void Phone::ResetButton_Click() {
  SetCode("");
  Click(0.85f);
}

void Phone::DialButton_Click() { giftsWindow->Activate(code_); }

void Phone::CloseButton_Click() {
  // While the gift window is open the keypad stays; the window has to be closed first.
  if (!giftsWindow->IsOpen()) PhoneObj->SetActive(false);
}

void Phone::PasteButton_Click() {
  PasteButton->SetActive(false);
  std::u32string kept;
  // Other characters are dropped: "12-34 *5#" adds "1234*5#" to the code already on the screen.
  for (char32_t c : DecodeUtf8(Input::Get().Clipboard())) {
    if (IsDecimalDigit(c) || c == U'*' || c == U'#') kept.push_back(c);
  }
  SetCode(code_ + EncodeUtf8(kept));
}

void Phone::ScreenText_Touched() {
  touch_start_ = Time::Now();
  touching_ = true;
}

void Phone::OnFrame() {
  // ScreenText_Detouched clears touching_, so only an unbroken touch of 0.75 seconds gets past
  // this line. Clearing it below makes the button appear once per hold.
  if (!touching_ || Time::Now() - touch_start_ < kHoldToPaste) return;
  touching_ = false;
  PasteButton->SetActive(true);
}

// The feature.

void FetchGifts::OnCreate() {
  Instance = this;
  phone->PhoneObj->SetActive(false);
}

void FetchGifts::Activate() {
  FetchGifts* self = Instance.Get();
  if (!self) return;
  // Registers once, however often the phone is opened; a second listener would raise the events
  // twice for one gift.
  if (!self->initialized) {
    self->initialized = true;
    self->phone->giftsWindow->giftSection->OnCollected.Add(self,
                                                           &FetchGifts::giftSection_OnCollected);
  }
  self->phone->ActivatePhone();
}

void FetchGifts::giftSection_OnCollected(int category, int item) {
  Phone::OnCollected.Raise(category, item);
  OnCollected.Raise(category, item);
}

std::string FetchGifts::Address() const {
  if (webserviceUrl.starts_with("http://") || webserviceUrl.starts_with("https://")) {
    return webserviceUrl;
  }
  // The two parts are joined as they stand, so any slash between them must come from one of them.
  return ServiceAddresses::Of("gifts") + webserviceUrl;
}

// Searches by categoryIndex and not by position, and the first match wins. The pointer leads into
// categories and holds only while that vector is unchanged.
const RewardCategory* FetchGifts::Category(int index) const {
  const auto found = std::ranges::find(categories, index, &RewardCategory::categoryIndex);
  return found == categories.end() ? nullptr : &*found;
}

}  // namespace kolvar::NuboGames
