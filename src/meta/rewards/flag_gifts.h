#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "meta/rewards/loot_box_manager.h"

namespace kolvar {

class Image;
class LootBoxCarItemPage;
class Sprite;

/// A one-time gift of a football club's hood and sticker, fitted to a car the player picks. The
/// server switches each such page on by its own flag; `AddName` keeps their saved keys apart.
class DerbyGiftPage : public Component {
 public:
  Ref<Node> Page;
  Ref<Node> FirstPanelObj;  ///< The choice of club.
  Ref<Node> SelectCarObj;
  int HoodIndex = 0;
  int StickerEsteghlalIndex = 0;
  int StickerPerspolisIndex = 0;
  Ref<LootBoxCarItemPage> LootboxCarPage;
  std::string AddName;

  bool IsDone() const { return UserData_IsDone(); }
  void SetIsDone(bool done) const;

  void Active();
  void OnClickTeams(int team);
  void Close() { Page->SetActive(false); }

  static std::vector<int> GetCarsFor(LootBoxManager::GiftType type, int number);
  static void AddItemToCar(LootBoxManager::GiftType type, int car_index, int number,
                           int color_index);

  KOLVAR_FIELDS(Page, FirstPanelObj, Optional(SelectCarObj), HoodIndex, StickerEsteghlalIndex,
                StickerPerspolisIndex, LootboxCarPage, AddName)
  KOLVAR_OPERATIONS(Active, OnClickTeams, Close)

 private:
  void OnStart() override { Close(); }
  bool UserData_IsDone() const;
  void OnChosen(int car_index, int team);
};

/// The wanted poster of the main menu: each of three posters opens at three menu visits at most.
class WantedPage : public Component {
 public:
  static constexpr int kShows = 3;

  Ref<Node> Page;
  Ref<Image> PosterImage;
  std::vector<Asset<Sprite>> Posters;
  std::string InstagramURL;
  Ref<Node> InstagramButton;  ///< Hidden while the address is empty.

  int Count(int index) const;
  bool IsDone(int index) const;

  void Active(int index);
  void OnClickInstagram();
  void OnClose() { Page->SetActive(false); }

  KOLVAR_FIELDS(Page, PosterImage, Posters, InstagramURL, Optional(InstagramButton))
  KOLVAR_OPERATIONS(Active, OnClickInstagram, OnClose)

 private:
  void OnStart() override;
};

}  // namespace kolvar
