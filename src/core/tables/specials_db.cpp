/*
 * Loads the upgrades and saves which ones the player has bought. No `Validate` step follows the
 * read: `Name` comes from the table itself and forms the ownership key, so renaming a record there
 * loses its purchase.
 */
#include "core/tables/specials_db.h"

#include "core/storage/user_data.h"
#include "engine/base/lists.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace kolvar {
namespace {

constexpr char kOwned[] = "-bougt";

}  // namespace

WorldLocal<SpecialsDB> SpecialsDB::Instance([] {
  return ReadTable<SpecialsDB>("DataBases/Specials");
});

bool SpecialsDB::Special::IsBought() const { return UserData::GetBool(Name + kOwned); }

void SpecialsDB::Special::SetIsBought(bool owned) const { UserData::SetBool(Name + kOwned, owned); }

const SpecialsDB::Special* SpecialsDB::GetByType(Type type) const {
  return FindBy(Specials, &Special::MyType, type);
}

// A type without a record counts as not bought.
bool SpecialsDB::IsBought(Type type) const {
  const Special* special = GetByType(type);
  return special && special->IsBought();
}

}  // namespace kolvar
