/*
 * Loads the car table, finds cars by type and keeps the state of second-hand offers in the
 * player's save. Each saved value has the record's `Name` plus a fixed suffix as its key, so a
 * copy made for an offer must carry the offer's id in `Name` before any of these methods is
 * called.
 */
#include "core/tables/cars_db.h"

#include "core/storage/user_data.h"
#include "core/tables/load_table.h"
#include "engine/base/lists.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace kolvar {
namespace {

// These suffixes are part of keys in existing saves; after a change the old values would no longer
// be found.
constexpr char kGemPrice[] = "-GemPrice";
constexpr char kCoinPrice[] = "-CoinPrice";
constexpr char kSold[] = "-SecondHandCarSold";
constexpr char kVisited[] = "-SecondHandCarVisit";
constexpr char kTitleCount[] = "-SecondHandCarSoldTitlecount";
constexpr char kDescriptionCount[] = "-SecondHandCarSoldTitleDescriptioncount";

}  // namespace

WorldLocal<CarsDB> CarsDB::Instance([] { return LoadTable<CarsDB>("DataBases/Cars"); });

const CarsDB::CarClass* CarsDB::GetCar(CarType type) const {
  return FindBy(Cars, &CarClass::Type, type);
}

void CarsDB::CarClass::SavePrice() const {
  UserData::SetInt(Name + kGemPrice, GemPrice);
  UserData::SetInt(Name + kCoinPrice, CoinPrice);
}

// Overwrites both prices even when nothing was saved, in which case they become 0. `SavePrice`
// must have run earlier under the same `Name` and for the same user.
void CarsDB::CarClass::LoadPrice() {
  GemPrice = UserData::GetInt(Name + kGemPrice);
  CoinPrice = UserData::GetInt(Name + kCoinPrice);
}

bool CarsDB::CarClass::SecondHandCarSold() const { return UserData::GetBool(Name + kSold); }

void CarsDB::CarClass::SetSecondHandCarSold(bool sold) const {
  UserData::SetBool(Name + kSold, sold);
}

bool CarsDB::CarClass::SecondHandCarVisit() const { return UserData::GetBool(Name + kVisited); }

void CarsDB::CarClass::SetSecondHandCarVisit(bool visited) const {
  UserData::SetBool(Name + kVisited, visited);
}

// Reads 0 until a count has been saved, as does the description count below.
int CarsDB::CarClass::SecondHandCarTitlePlusCount() const {
  return UserData::GetInt(Name + kTitleCount);
}

void CarsDB::CarClass::SetSecondHandCarTitlePlusCount(int count) const {
  UserData::SetInt(Name + kTitleCount, count);
}

int CarsDB::CarClass::SecondHandCarTitlePlusDescriptionCount() const {
  return UserData::GetInt(Name + kDescriptionCount);
}

void CarsDB::CarClass::SetSecondHandCarTitlePlusDescriptionCount(int count) const {
  UserData::SetInt(Name + kDescriptionCount, count);
}

}  // namespace kolvar
