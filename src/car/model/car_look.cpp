/*
 * Keeps what a car owns as lists of numbers in memory and as short strings in storage. Loading
 * parses the strings into the lists; a purchase appends to a list and writes the strings again.
 * The current choices bypass the lists, as each is a saved value of its own. Storage keys start
 * with UniqueName, so that must be set before anything is loaded or bought.
 */
#include "car/model/car_look.h"

#include <charconv>
#include <string_view>

namespace kolvar {
namespace {

constexpr char kItemEnd = ',';
constexpr char kHalves = '-';

/// "0,3," gives 0 and 3. Pieces that are not whole numbers, which no writer makes, are skipped.
std::vector<int> ReadList(std::string_view text) {
  std::vector<int> items;
  while (!text.empty()) {
    // A last piece without a comma ends at the end of the text.
    const size_t end = std::min(text.find(kItemEnd), text.size());
    const std::string_view piece = text.substr(0, end);
    int value = 0;
    const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // A number must fill its whole piece: "3x" and a value too large for int are both dropped.
    if (!piece.empty() && error == std::errc() && rest == piece.data() + piece.size())
      items.push_back(value);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return items;
}

std::string WriteList(const std::vector<int>& items) {
  std::string text;
  for (int item : items) text += std::to_string(item) + kItemEnd;
  return text;
}

/// "1,4,-2," gives the items 1 and 4 and the colours 2. Without a second half the colours stay.
void ReadWithColors(std::string_view text, std::vector<int>& items, std::vector<int>& colors) {
  // The first minus divides the halves, so the numbers themselves must not be negative.
  const size_t split = text.find(kHalves);
  items = ReadList(text.substr(0, split));
  if (split == std::string_view::npos) return;
  const std::string_view second = text.substr(split + 1);
  if (!second.empty()) colors = ReadList(second.substr(0, second.find(kHalves)));
}

std::string WriteWithColors(const std::vector<int>& items, const std::vector<int>& colors) {
  return WriteList(items) + kHalves + WriteList(colors);
}

}  // namespace

CarLook::CarLook(std::string unique_name) : UniqueName(std::move(unique_name)) {
  LoadBuyedColorsData();
  LoadAccesoriesData();
}

void CarLook::LoadBuyedColorsData() { BuyedColorsList = ReadList(BuyedBodyColors.Get()); }

// The colour lists are emptied first because ReadWithColors leaves them alone when the text has no
// second half, as in "1,4,-".
void CarLook::LoadAccesoriesData() {
  BuyedHoodsColorsList.clear();
  BuyedSpoilersColorsList.clear();
  ReadWithColors(BuyedHoods.Get(), BuyedHoodsList, BuyedHoodsColorsList);
  ReadWithColors(BuyedSpoilers.Get(), BuyedSpoilersList, BuyedSpoilersColorsList);
  BuyedStickersList = ReadList(BuyedStickers.Get());
}

void CarLook::SaveBuyedColors() { BuyedBodyColors = WriteList(BuyedColorsList); }

// Rewrites all three strings from memory, so the lists must be loaded before the first purchase,
// or the saved items would be replaced.
void CarLook::SaveAccessoriesData() {
  BuyedHoods = WriteWithColors(BuyedHoodsList, BuyedHoodsColorsList);
  BuyedSpoilers = WriteWithColors(BuyedSpoilersList, BuyedSpoilersColorsList);
  BuyedStickers = WriteList(BuyedStickersList);
}

void CarLook::BuyBodyColor(int index) {
  BuyedColorsList.push_back(index);
  SaveBuyedColors();
  CurrentBodyColor = index;
}

void CarLook::BuyHood(int index) {
  BuyedHoodsList.push_back(index);
  CurrentHoodIndex = index;
  CurrentHoodColorIndex = 0;
  SaveAccessoriesData();
}

void CarLook::BuySpoiler(int index) {
  BuyedSpoilersList.push_back(index);
  CurrentSpoilerIndex = index;
  CurrentSpoilerColorIndex = 0;
  SaveAccessoriesData();
}

void CarLook::BuySticker(int index) {
  BuyedStickersList.push_back(index);
  CurrentStickerIndex = index;
  SaveAccessoriesData();
}

// The colours form one list shared by all hoods, not one list for each hood.
void CarLook::BuyHoodColor(int index) {
  BuyedHoodsColorsList.push_back(index);
  SaveAccessoriesData();
}

void CarLook::BuySpoilerColor(int index) {
  BuyedSpoilersColorsList.push_back(index);
  SaveAccessoriesData();
}

}  // namespace kolvar
