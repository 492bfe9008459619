/*
 * Makes, saves and reloads the daily used cars, and composes the advert texts shown beside them.
 * At start the saved offers are loaded at once, and when the stored day differs `MakeSecondCars`
 * replaces them after a short delay. Each offer is a table record under a new id: `CarDataBridge`
 * draws its condition into keys of that id, `OfferPrices` derives its price, and
 * `LoadSecondHandCars` rebuilds the list from storage. `NewspaperDescription` works separately,
 * joining random phrases from a list that `Load` can import. Both components register themselves
 * with `MainManager`, which is where the app finds them.
 */
#include "meta/store/second_hand_cars.h"

#include <fstream>
#include <sstream>

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "car/model/car_part.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "core/text/math_helper.h"
#include "core/text/persian_char.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "meta/garage/display_car.h"

namespace kolvar {

KOLVAR_COMPONENT(SecondHandCars)
KOLVAR_COMPONENT(NewspaperDescription)

namespace {

constexpr int kMaxWear = 100;  // Exclusive: levels 0 to 99.
constexpr int kLeastGas = 50;

// For example, slot 2 and "Type" give "SecondHand2Type". `MakeSecondCars` and `LoadSecondHandCars`
// must use the same field names, and changing the pattern loses the offers already saved.
std::string OfferKey(int i, const char* field) { return "SecondHand" + std::to_string(i) + field; }

float TablePrice(const CarsDB::CarClass& record) {
  return static_cast<float>(record.BuyWithGem ? record.GemPrice : record.CoinPrice);
}

// Judged by the price in the record's own currency, so a gem car without a gem price is left out
// even if it has a coin price.
bool CanBeOffered(const CarsDB::CarClass& record) {
  return !record.NotAvailbleInStore && TablePrice(record) > 0;
}

// Reads the names from the prefab itself, so no car has to be created. A type without a record,
// prefab or body gives an empty list, which `GetBodyHealth` reads as an intact car.
std::vector<std::string> DroppablePartNames(CarType type) {
  std::vector<std::string> names;
  const CarsDB::CarClass* record = CarsDB::Instance->GetCar(type);
  if (!record || !record->Prefab) return names;
  const CarBody* body = record->Prefab.Original().GetBelow<CarBody>();
  if (!body) return names;
  for (CarPart* part : body->AllDroppableParts()) names.push_back(part->GetNode()->Name());
  return names;
}

}  // namespace

// `uniqueID` is moved away first, so the members after it are built from `UniqueName`. That relies
// on `UniqueName` staying the first member declared in the class.
SecondHandCars::CarDataBridge::CarDataBridge(std::string uniqueID, CarType type)
    : UniqueName(std::move(uniqueID)),
      Type(type),
      Consuamables(UniqueName),
      CarPartNames(DroppablePartNames(type)) {}

// Draws the condition and writes it under the car's id. `ColorPrice` alone lives only in this
// object, so `GetCost` means something only on the bridge that made the draw; one built later for
// the same id reports 0.
void SecondHandCars::CarDataBridge::Randomize(RandomStream& chance) {
  for (const std::string& name : CarPartNames) {
    CarPart::DroppedFlag(UniqueName, name) = chance.Range(0.0f, 1.0f) < kDropOdds;
  }
  const CarsDB::CarClass* record = CarsDB::Instance->GetCar(Type);
  if (record && !record->Colors.empty()) {
    const int c = chance.Range(0, static_cast<int>(record->Colors.size()));
    // Colour 0 is the default paint, so drawing it costs nothing and writes nothing. Drawing
    // colour 3 stores "3," as the owned list in place of the default "0,".
    if (c != 0) {
      ColorPrice = record->Colors[c].Price;
      BuyedBodyColors = std::to_string(c) + ",";
      CurrentBodyColor = c;
    }
  }
  Consuamables.Pile = static_cast<float>(chance.Range(0, kMaxWear));
  Consuamables.BrakePad = static_cast<float>(chance.Range(0, kMaxWear));
  Consuamables.Oil = static_cast<float>(chance.Range(0, kMaxWear));
  Consuamables.Tire = static_cast<float>(chance.Range(0, kMaxWear));
  Consuamables.Gas = static_cast<float>(chance.Range(kLeastGas, kMaxWear));
}

// With 8 droppable parts and 2 of them missing the result is (8 - 2) / 8 = 0.75. The early return
// for a car without such parts also avoids a division by zero.
float SecondHandCars::CarDataBridge::GetBodyHealth() const {
  if (CarPartNames.empty()) return 1;
  const auto dropped = std::ranges::count_if(CarPartNames, [this](const std::string& name) {
    return CarPart::DroppedFlag(UniqueName, name).Get();
  });
  const float count = static_cast<float>(CarPartNames.size());
  return (count - static_cast<float>(dropped)) / count;
}

void SecondHandCars::OnCreate() {
  if (MainManager* manager = MainManager::Instance.Get()) manager->SecondHandCarsClass = this;
}

void SecondHandCars::OnStart() {
  // Read once at start, so play that runs past midnight keeps its offers until the next start.
  today_ = Clock::Now().DayOfYear();
  const bool scheduled = UserData::GetInt(kScheduledKey) == 1;
  // The day is stored with the offers it brings, in one frame, so a game closed in between
  // finds the old offers and makes new ones at its next start.
  if (!scheduled || UserData::GetInt(kDayKey) != today_) {
    Delay("MakeSecondCars", kMakeDelay, [this] { MakeSecondCars(); });
  }
  // Loads what is stored right away, so the list isn't empty while the delayed `MakeSecondCars` is
  // pending; that method loads again when it is done.
  LoadSecondHandCars();
}

void SecondHandCars::OnFrame() {
  if (!KOLVAR_DEBUG_KEYS || !Input::Get().KeyPressed(Key::L) || Cars.empty()) return;
  if (const CarsDB::CarClass* record = CarsDB::Instance->GetCar(Cars[0].Type)) {
    MakeDisplayCar(*record, Cars[0].Name, nullptr);
  }
}

// The paint's worth comes off the price, but never below the floor share. Take a coin car at 10000
// coins and 100 gems with a floor of 0.95. A cost of 300 gives 9700 coins and, at the same 3
// percent, 97 gems. A cost of 900 would give 9100 and 91, so the floors of 9500 and 95 apply.
SecondHandCars::Prices SecondHandCars::OfferPrices(const CarsDB::CarClass& record, int cost,
                                                   float floor_share, float coin_to_gem) {
  const float coin_price = static_cast<float>(record.CoinPrice);
  const float gem_price = static_cast<float>(record.GemPrice);
  const int coin_floor = RoundToInt(floor_share * coin_price);
  const int gem_floor = RoundToInt(floor_share * gem_price);
  const float cost_f = static_cast<float>(cost);
  // A gem car converts the cost by the fixed ratio; a coin car lowers its gem price in the same
  // proportion as its coin price. A coin price of 0 has no proportion, so nothing is cut.
  const int gem_cut = record.BuyWithGem
                          ? RoundToInt(coin_to_gem * cost_f)
                          : (coin_price != 0 ? RoundToInt((cost_f / coin_price) * gem_price) : 0);
  return {std::max(record.CoinPrice - cost, coin_floor),
          std::max(record.GemPrice - gem_cut, gem_floor)};
}

void SecondHandCars::MakeSecondCars() {
  const std::vector<CarsDB::CarClass>& table = CarsDB::Instance->Cars;
  // The draw below repeats until it hits a suitable record, so without this check it would never
  // end. Returning here also leaves the stored day unchanged, and the next start tries again.
  if (std::ranges::none_of(table, CanBeOffered)) {
    Log::Error("The car table has no car that the second-hand market may offer");
    return;
  }
  chance_ = RandomStream(static_cast<uint64_t>(Clock::Now().Ticks()));
  const int count = static_cast<int>(table.size());
  for (int i = 0; i < SecondHandCarsCount; ++i) {
    // A copy, so the new name and prices don't alter the table. Several slots may draw the same
    // type; their ids keep them apart.
    CarsDB::CarClass offer = table[chance_.Range(0, count)];
    while (!CanBeOffered(offer)) offer = table[chance_.Range(0, count)];
    offer.Name = NewCarId();
    UserData::SetString(OfferKey(i, "Name"), offer.Name);
    int type_index = 0;
    // The type is saved as a position in the table, so reordering the table changes which cars the
    // saved offers stand for.
    for (int t = 0; t < std::ssize(table); ++t) {
      if (table[t].Type == offer.Type) type_index = t;
    }
    UserData::SetInt(OfferKey(i, "Type"), type_index);
    CarDataBridge bridge(offer.Name, offer.Type);
    bridge.Randomize(chance_);
    // Needs `Randomize` to have run on this same bridge, and the offer's prices to be still the
    // new ones; they are overwritten just below.
    const Prices prices = OfferPrices(offer, bridge.GetCost(), MaxPriceOffPercent,
                                      NecessaryInfo::Instance->CoinToGemRatio);
    offer.CoinPrice = prices.coins;
    offer.GemPrice = prices.gems;
    offer.SavePrice();
  }
  UserData::SetInt(kScheduledKey, 1);
  UserData::SetInt(kDayKey, today_);
  LoadSecondHandCars();
}

// Builds ids of the form digits, five characters, four digits. The leading digits of the tick
// count hardly change and are cut: 638712345678901234 becomes 2345678901234. The range from 'A' to
// 'w' also takes in the signs between 'Z' and 'a', the underscore among them, so an id can't be
// split reliably at "_".
std::string SecondHandCars::NewCarId() {
  constexpr size_t kSlowDigits = 5;
  constexpr int kLetters = 5;
  std::string id = std::to_string(Clock::Now().Ticks()).erase(0, kSlowDigits) + "_";
  for (int i = 0; i < kLetters; ++i) id += static_cast<char>(chance_.Range(int{'A'}, 'w' + 1));
  return id + "_" + std::to_string(chance_.Range(1000, 9999));
}

// Rebuilds `Cars` from storage and so invalidates pointers into it. A saved position outside the
// table falls back to record 0. The name is set before `LoadPrice`, just as it is before
// `SavePrice`.
void SecondHandCars::LoadSecondHandCars() {
  const std::vector<CarsDB::CarClass>& table = CarsDB::Instance->Cars;
  Cars.clear();
  if (table.empty()) return;
  for (int i = 0; i < SecondHandCarsCount; ++i) {
    const int type_index = UserData::GetInt(OfferKey(i, "Type"));
    CarsDB::CarClass offer = table[HasIndex(table, type_index) ? type_index : 0];
    offer.Name = UserData::GetString(OfferKey(i, "Name"));
    offer.LoadPrice();
    Cars.push_back(std::move(offer));
  }
}

// Passes on the offer's own id, under which its condition was saved. The offer stays in `Cars`, so
// the indices of the others don't shift.
void SecondHandCars::PurchasedSecondCar(int n) {
  if (!HasIndex(Cars, n)) return;
  PlayerInfo::Instance->BuySecondHandCar(Cars[n].Type, Cars[n].Name);
}

void NewspaperDescription::OnCreate() {
  if (MainManager* manager = MainManager::Instance.Get()) manager->MyNewsPaperFeed = this;
}

// Separators alternate between a dash and a line break: three phrases a, b and c become "a - b",
// then c on a new line. A position outside `descs` throws, because of `at`.
std::string NewspaperDescription::Compose(const std::vector<int>& picks) const {
  std::string text;
  for (int j = 0; j < std::ssize(picks); ++j) {
    if (j > 0) text += j % 2 == 1 ? " - " : "\n";
    const std::string& entry = descs.at(picks[j]);
    if (entry.find('|') == std::string::npos) {
      text += entry;
      continue;
    }
    std::vector<std::string> pieces = Split(entry, '|');
    // Empty alternatives are dropped before the draw, so "x||y" is an even choice between x and y.
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    if (!pieces.empty()) text += Random::Pick(pieces);
  }
  return text;
}

std::string NewspaperDescription::GetDescription() const {
  // Capped at the number of phrases, because the picks must all differ: with 2 phrases and 3
  // wanted, the redraw below would never find a third.
  const int count = std::min(combineItems, static_cast<int>(descs.size()));
  std::vector<int> picks;
  for (int j = 0; j < count; ++j) {
    int pick = Random::Index(descs);
    while (std::ranges::find(picks, pick) != picks.end()) pick = Random::Index(descs);
    picks.push_back(pick);
  }
  // Shaped a line at a time, so the first phrase stays on the first line.
  std::string shaped;
  for (const std::string& line : Split(Compose(picks), '\n')) {
    if (!shaped.empty()) shaped += '\n';
    shaped += PersianChar::VantoPersianText(line);
  }
  return MathHelper::BreakIntoLines(shaped, lineLength);
}

// The lines a, -, b, c, +, d give three entries: "a", "b|c" and "d". A group still open at the end
// of the text is dropped, and a "+" outside a group counts as an ordinary phrase.
std::vector<std::string> NewspaperDescription::ParseImport(std::string_view text) {
  std::vector<std::string> entries;
  std::optional<std::string> group;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    const std::string line(Trim(raw));
    if (line == "-") {
      group = std::string();
    } else if (line == "+" && group) {
      entries.push_back(*group);
      group.reset();
    } else if (group) {
      *group += group->empty() ? line : "|" + line;
    } else {
      entries.push_back(line);
    }
  }
  return entries;
}

// Replaces the whole list rather than adding to it; if the file can't be opened, the present
// phrases stay.
void NewspaperDescription::Load() {
  const std::filesystem::path path = Application::DataFolder() / kImportFile;
  std::ifstream file(path);
  if (!file) {
    Log::Warning("No advert phrases to import at {}", path.string());
    return;
  }
  std::stringstream text;
  text << file.rdbuf();
  descs = ParseImport(text.str());
  Log::Info("{} item(s) added successfully.", descs.size());
}

}  // namespace kolvar
