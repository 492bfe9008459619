/*
 * Keeps the chests a player owns and decides what comes out of them. An owned chest holds little
 * more than a name: its state is saved under keys that begin with that name, and its saved indices
 * lead to a definition in GiftBoxes or MainBoxes. Load rebuilds the list of names at start, and
 * adding or removing a chest writes the list back. Opening draws the gifts from the definition,
 * whose rules CheckContent tests beforehand.
 */
#include "meta/rewards/loot_box_manager.h"

#include <algorithm>
#include <cctype>

#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "meta/rewards/loot_box_visual.h"

namespace kolvar {

KOLVAR_COMPONENT(LootBoxManager)

namespace {

constexpr char kCountKey[] = "lbm-BoxCount";
constexpr char kBoxKey[] = "lbm-box";
constexpr int kRedrawsBeforeComplaining = 20;
constexpr int kRedrawsBeforeGivingUp = 200;

std::string Folded(std::string_view text) {
  std::string folded(Trim(text));
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
  // outside ASCII can have where char is signed.
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

}  // namespace

// --- Definitions ---------------------------------------------------------------------------------

std::optional<std::vector<LootBoxManager::LootBox::Gift>> LootBoxManager::LootBox::GetGifts() {
  if (!GoToMakeRandom) return Gifts;

  // Gifts doubles as the record of what has been drawn so far, which TypeIsIn reads. Without
  // clearing it, types from the previous opening would be refused in this one.
  Gifts.clear();
  const int wanted = GiftCount;
  const int offered = static_cast<int>(AvailbleGifts.size());
  // Everything on offer is handed out, repeated types included, and GiftNumber stays as the
  // content set it: Min and Max play no part here.
  if (wanted == offered) {
    Gifts = AvailbleGifts;
    return Gifts;
  }
  if (wanted > offered) {
    Log::Error("More than availble gift");
    return std::nullopt;
  }

  for (int n = 0; n < wanted; ++n) {
    int pick = Random::Range(0, offered);
    // Redraws until the type is new. With Coin, Coin and Gem on offer and a Coin already drawn,
    // only the Gem ends the loop. Warnings begin at the 21st redraw, and at the 201st the loop
    // gives up.
    for (int redraws = 1; TypeIsIn(AvailbleGifts[pick].Type); ++redraws) {
      if (redraws > kRedrawsBeforeComplaining) {
        Log::Warning("A type is repeated - {}", EnumName(AvailbleGifts[pick].Type));
      }
      // More gifts asked for than there are types to give: the chest gives what it has drawn.
      if (redraws > kRedrawsBeforeGivingUp) {
        Log::Error("{} asks for {} gifts of different types and offers fewer", Name, wanted);
        return Gifts;
      }
      pick = Random::Range(0, offered);
    }
    // Works on a copy, so the number drawn next does not alter the entry on offer.
    Gift gift = AvailbleGifts[pick];
    gift.GiftNumber = Random::Range(gift.Min, gift.Max);
    Gifts.push_back(std::move(gift));
  }
  return Gifts;
}

bool LootBoxManager::LootBox::TypeIsIn(GiftType type) const {
  return std::ranges::any_of(Gifts, [type](const Gift& gift) { return gift.Type == type; });
}

// --- Owned chests
// ---------------------------------------------------------------------------------

int LootBoxManager::LootBoxSave::SlotIndex() const {
  // Each property is its own key after the chest's name: "Box7" keeps its slot under
  // "Box7SlotIndex". The setters are const because they change the save, not the object.
  return UserData::GetInt(Name + "SlotIndex", -1);
}
void LootBoxManager::LootBoxSave::SetSlotIndex(int slot) const {
  UserData::SetInt(Name + "SlotIndex", slot);
}
bool LootBoxManager::LootBoxSave::IsActivated() const {
  return UserData::GetBool(Name + "Activated");
}
void LootBoxManager::LootBoxSave::SetIsActivated(bool activated) const {
  UserData::SetBool(Name + "Activated", activated);
}
bool LootBoxManager::LootBoxSave::IsRewarded() const {
  return UserData::GetBool(Name + "IsRewarded");
}
void LootBoxManager::LootBoxSave::SetIsRewarded(bool rewarded) const {
  UserData::SetBool(Name + "IsRewarded", rewarded);
}
int LootBoxManager::LootBoxSave::BoxSample() const {
  return UserData::GetInt(Name + "BoxSample", 0);
}
void LootBoxManager::LootBoxSave::SetBoxSample(int sample) const {
  UserData::SetInt(Name + "BoxSample", sample);
}
int LootBoxManager::LootBoxSave::GiftIndex() const {
  return UserData::GetInt(Name + "GiftIndex", -1);
}
void LootBoxManager::LootBoxSave::SetGiftIndex(int index) const {
  UserData::SetInt(Name + "GiftIndex", index);
}
int64_t LootBoxManager::LootBoxSave::StartTime() const { return GetLong(Name + "StartTime", 0); }
void LootBoxManager::LootBoxSave::SetStartTime(int64_t ticks) const {
  SetLong(Name + "StartTime", ticks);
}

// A gift index other than -1 wins over the main sample. One that no longer fits GiftBoxes falls
// back to MainBoxes, where at() throws if BoxSample is out of range too.
const LootBoxManager::LootBox& LootBoxManager::LootBoxSave::GetBoxRef() const {
  const LootBoxManager& manager = *Instance;
  const int gift = GiftIndex();
  if (gift != -1 && HasIndex(manager.GiftBoxes, gift)) return manager.GiftBoxes[gift];
  return manager.MainBoxes.at(BoxSample());
}

// Puts the chest into a slot. The flag takes it off the list of waiting chests, and a slot index
// other than -1 stops IsAvailbleBoxForLooting from counting it, so the two must change together.
void LootBoxManager::LootBoxSave::Active(int64_t start_time, int slot_index) const {
  SetStartTime(start_time);
  SetIsActivated(true);
  SetSlotIndex(slot_index);
}

void LootBoxManager::LootBoxSave::AddData(std::string name, int type, int sample) {
  // The name comes first because both setters build their keys from it. Here `type` is the
  // position in MainBoxes and `sample` the one in GiftBoxes, with -1 for none.
  Name = std::move(name);
  SetBoxSample(type);
  SetGiftIndex(sample);
}

// --- The list ------------------------------------------------------------------------------------

void LootBoxManager::OnCreate() {
  // GetBoxRef reads the definitions through Instance, while callers that know only the port reach
  // AddBox through Attached.
  Instance = this;
  LootBoxPort::Attached = this;
}

void LootBoxManager::CheckContent() {
  const auto check = [](const LootBox& box) {
    if (!box.GoToMakeRandom) {
      if (box.Gifts.empty()) throw DataError(Format("chest {} has no gifts", box.Name));
      return;
    }
    std::vector<GiftType> types;
    for (const LootBox::Gift& gift : box.AvailbleGifts) {
      if (std::ranges::find(types, gift.Type) == types.end()) types.push_back(gift.Type);
    }
    // A chest that offers exactly what it gives hands it all out; one that draws gives gifts of
    // different types, so no more than it has types.
    const bool gives_all = box.GiftCount == std::ssize(box.AvailbleGifts);
    // With a GiftCount of 3, an offer of Coin, Coin, Gem passes because all of it is given, but
    // Coin, Coin, Coin, Gem fails: a draw is needed and there are only two types.
    if (box.GiftCount < 1 || (!gives_all && box.GiftCount > std::ssize(types))) {
      throw DataError(Format("chest {} asks for {} gifts of different types and offers {} types",
                             box.Name, box.GiftCount, types.size()));
    }
  };
  for (const LootBox& box : MainBoxes) check(box);
  for (const LootBox& box : GiftBoxes) check(box);
}

void LootBoxManager::Load() {
  Boxes.clear();
  const int count = UserData::GetInt(kCountKey, 0);
  for (int i = 0; i < count; ++i) {
    const std::string key = kBoxKey + std::to_string(i);
    // Stops at the first gap. If the count says 3 and the second key is missing, one chest is kept
    // and the count is then saved as 1.
    if (!UserData::HasKey(key)) break;
    Boxes.push_back({UserData::GetString(key)});
  }
  // A damaged or edited save may count chests that are not there.
  if (std::ssize(Boxes) != count && UserData::HasKey(kCountKey)) {
    Log::Warning("The save's {} held {}, but {} chests are there", UserData::Key(kCountKey), count,
                 Boxes.size());
    Save();
  }
}

void LootBoxManager::Save() const {
  UserData::SetInt(kCountKey, static_cast<int>(Boxes.size()));
  // Rewrites every position, since removing a chest moves the later ones down. A key left past the
  // new end does no harm, because Load reads no further than the count.
  for (int i = 0; i < std::ssize(Boxes); ++i) {
    UserData::SetString(kBoxKey + std::to_string(i), Boxes[i].Name);
  }
}

void LootBoxManager::AddBox(int type, int sample) {
  LootBoxSave box;
  box.AddData("Box" + PlayerInfo::GetUniqueRandomNumber(), type, sample);
  Boxes.push_back(std::move(box));
  Save();
}

void LootBoxManager::RemoveBox(const std::string& name) {
  const LootBoxSave* box = GetBox(name);
  if (!box) return;
  // GetBox returns a pointer into Boxes, so subtracting the start gives the position. Adding or
  // erasing a chest can invalidate such pointers, so don't keep one across either.
  Boxes.erase(Boxes.begin() + (box - Boxes.data()));
  Save();
}

LootBoxManager::LootBoxSave* LootBoxManager::GetBox(const std::string& name) {
  for (LootBoxSave& box : Boxes) {
    if (SameName(box.Name, name)) return &box;
  }
  Log::Error("Not found loot box - {}", name);
  return nullptr;
}

bool LootBoxManager::IsAvailbleBoxForLooting() const {
  return std::ranges::any_of(Boxes, [](const LootBoxSave& box) { return box.SlotIndex() == -1; });
}

const LootBoxManager::GiftAvatar* LootBoxManager::GetAvatar(GiftType type) const {
  for (const GiftAvatar& look : Avatars) {
    if (look.Type == type) return &look;
  }
  Log::Error("Not found = {}", EnumName(type));
  return nullptr;
}

void LootBoxManager::SetLong(const std::string& key, int64_t value) {
  Prefs::SetString(key, std::to_string(value));
  Prefs::Save();
}

// Text that does not parse as a whole number gives the fallback.
int64_t LootBoxManager::GetLong(const std::string& key, int64_t fallback) {
  return ParseInt64(Prefs::GetString(key, "")).value_or(fallback);
}

}  // namespace kolvar
