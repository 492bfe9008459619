#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "meta/rewards/loot_box_manager.h"

namespace kolvar {

class Animator;
class Image;
class Rect;
class SoundSource;
class Text;

/// A chest model that glows more the longer it is held, and bursts open.
class LootBoxVisual : public Component {
 public:
  Ref<Node> InsideGlowTransform;
  Ref<Animator> MyAnimator;  ///< Bools "Hold" and "Opened", float "Speed".
  Ref<Node> Particle1Obj;
  Ref<Node> Particle2Obj;
  Ref<Node> DropParticleObj;  ///< Shown as each card flies out.
  float MaxGlowSize = 2;

  /// 0 at rest, 1 about to burst.
  void SetSize(float f);
  void PlayOpening(bool yes);
  void Open();

  KOLVAR_FIELDS(InsideGlowTransform, MyAnimator, Particle1Obj, Particle2Obj, DropParticleObj,
                MaxGlowSize)
  KOLVAR_OPERATIONS(Open)

 private:
  void OnStart() override;

  bool last_hold_ = false;
};

/// One gift, shown as a card that flies out of the chest.
class LootBoxCart : public Component {
 public:
  Ref<Image> AvatarImg;
  Ref<Image> MainPanel;
  Ref<Image> TitlePanel;
  Ref<Image> GlowImage;
  Ref<Text> TitleText;
  Ref<Animator> MyAnimator;  ///< Trigger "Out"; its end calls `OnEndAnimation`.
  Ref<SoundSource> Sfx;

  static constexpr float kReadyDelay = 0.5f;

  /// `ready` runs once, when the card may be tapped.
  void Init(const LootBoxManager::LootBox::Gift& gift, Callback<> ready);
  void Out();
  void OnEndAnimation() { GetNode()->SetActive(false); }

  KOLVAR_FIELDS(AvatarImg, MainPanel, TitlePanel, GlowImage, TitleText, MyAnimator, Sfx)
  KOLVAR_OPERATIONS(OnEndAnimation)

 private:
  Callback<> ready_;
};

class LootBoxCarItemPage;

/// One of the player's cars in the list that a won accessory goes to.
class LootBoxCarItem : public Component {
 public:
  Ref<Text> NumberText;
  Ref<Text> NameText;
  int Index = 0;  ///< Into the player's cars.
  Ref<LootBoxCarItemPage> Parent;

  void OnClick();

  KOLVAR_FIELDS(NumberText, NameText)
  KOLVAR_OPERATIONS(OnClick)
};

/// Picks which of the player's cars gets a won accessory.
class LootBoxCarItemPage : public Component {
 public:
  Ref<Node> Page;
  Ref<Rect> ParentOfButtons;
  float EachRowHeight = 120;
  Template<LootBoxCarItem> ItemTemplate;

  /// `result` is given the chosen car's position, once.
  void Active(const std::vector<int>& cars, Callback<int> result);
  void Choose(int car_index);

  KOLVAR_FIELDS(Page, ParentOfButtons, EachRowHeight, ItemTemplate)

 private:
  std::vector<Ref<LootBoxCarItem>> items_;
  Callback<int> result_;
};

}  // namespace kolvar
