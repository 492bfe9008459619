#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Image;
class Sprite;
class Text;

/// The advice on the black page.
class BlackPageTips : public Component {
 public:
  struct Tip {
    std::string Name;
    std::string Description;
    Asset<Sprite> Photo;

    KOLVAR_FIELDS(Name, Description, Optional(Photo))
  };

  std::vector<Tip> Tips;
  Tip HighGraphicTip;  ///< Pressed on players who have not tried high graphics.
  Ref<Text> TipText;
  Ref<Image> TipPhotoImg;
  Ref<Node> TipPhotoObj;

  Saved<int> allCounter{"TipAllCounter"};  ///< Tips ever shown.

  /// Shows another tip than last time.
  void Active();
  void Deactive() { GetNode()->SetActive(false); }

  void CheckContent() override;

  KOLVAR_FIELDS(Tips, HighGraphicTip, TipText, TipPhotoImg, TipPhotoObj)

 private:
  int last_index_ = 0;
};

/// The driver who keeps the player company on the black page.
class BlackPageAvatars : public Component {
 public:
  Ref<Image> AvatarImg;
  std::vector<Asset<Sprite>> Avatars;

  /// Shows another driver than last time.
  void Refresh();

  KOLVAR_FIELDS(AvatarImg, Avatars)

 private:
  int last_index_ = 0;
};

/// Covers the screen while the main scene changes. `Scenes` drives it.
class BlackPage : public Component {
 public:
  Ref<Animator> MyAnimator;  ///< Has the bool "Show".
  Ref<Node> BlackObject;
  Ref<BlackPageAvatars> MyAvatars;
  Ref<BlackPageTips> Tips;

  int LoadCount = 0;  ///< Shows since the game started.

  /// `end` runs once the screen is covered, and replaces one that is still waiting for that.
  void Show(Callback<> end, bool quick = false);
  /// `end` runs once the page is gone. Ignored while a show is still on its way to a new scene.
  void Hide(Callback<> end);
  bool IsBlack() const;
  /// Black, or still fading out.
  bool IsShown() const;

  // Animation events.
  void OnAnimationShowEnd() { CallOnce(show_end_); }
  void OnAnimationHideEnd();

  KOLVAR_FIELDS(MyAnimator, BlackObject, MyAvatars, Tips)
  KOLVAR_OPERATIONS(OnAnimationShowEnd, OnAnimationHideEnd)

 private:
  Callback<> show_end_;
  Callback<> hide_end_;
};

/// Sits on the animated node and passes its events up to the page.
class BlackPageAnimatorHandler : public Component {
 public:
  Ref<BlackPage> BlackParent;

  void OnShowAnimationEnd() { BlackParent->OnAnimationShowEnd(); }
  void OnHideAnimationEnd() { BlackParent->OnAnimationHideEnd(); }

  KOLVAR_FIELDS(BlackParent)
  KOLVAR_OPERATIONS(OnShowAnimationEnd, OnHideAnimationEnd)
};

}  // namespace kolvar
