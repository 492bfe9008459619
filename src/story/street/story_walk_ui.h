#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Image;
class Sprite;
class Text;

/// The two walk buttons, and the arrow keys that stand in for them.
class Story_Input : public Component {
 public:
  Ref<Animator> ControlsAnimator;  ///< Bool "Hide".
  bool IsHide = false;

  bool canMove() const;
  void Hide();
  void Show();

  void OnClickLeft_Down();
  void OnClickLeft_Up();
  void OnClickRight_Down();
  void OnClickRight_Up();

  KOLVAR_FIELDS(ControlsAnimator)
  KOLVAR_OPERATIONS(OnClickLeft_Down, OnClickLeft_Up, OnClickRight_Down, OnClickRight_Up)

 private:
  void OnFrame() override;
};

/// Takes the walk buttons away and offers to go on or to leave for the menu.
class Story_Pause : public Component {
 public:
  Ref<Node> Root;

  void Active() { Root->SetActive(true); }
  void Deactive() { Root->SetActive(false); }
  void OnContinueClick();
  void OnMenuClick();

  KOLVAR_FIELDS(Root)
  KOLVAR_OPERATIONS(OnContinueClick, OnMenuClick)
};

/// Asks whether to pay coins for something sold in the street.
class Story_ShopPage : public Component {
 public:
  Ref<Node> Root;
  Ref<Image> Icon;
  Ref<Text> Title;
  Ref<Text> Price;
  std::string PriceTemplate;  ///< "*" stands for the price.

  /// `on_result` hears true once the coins are paid, false on a cancel, and nothing on a
  /// shortfall, when the currency shop opens over the page.
  void Ask(const Asset<Sprite>& icon, const std::string& title, int price,
           Callback<bool> on_result);
  void Deactive() { Root->SetActive(false); }
  void OnBuyClick();
  void OnCancelClick();

  /// The title as the page shows it: each "$" starts a new line.
  static std::string TitleLines(const std::string& title);

  KOLVAR_FIELDS(Root, Icon, Title, Price, PriceTemplate)
  KOLVAR_OPERATIONS(OnBuyClick, OnCancelClick)

 private:
  Callback<bool> on_result_;
  int price_ = 0;
};

/// The street's own black cover: its show animation plays whenever it is switched on, and its
/// hide animation on the trigger "Hide".
class Story_BlackLoading : public Component {
 public:
  Ref<Node> Root;
  Ref<Animator> MyAnimator;

  void Show(Callback<> end);
  void Hide(Callback<> end);
  void OnEndShow();
  void OnEndHide();

  KOLVAR_FIELDS(Root, MyAnimator)
  KOLVAR_OPERATIONS(OnEndShow, OnEndHide)

 private:
  Callback<> on_shown_;
  Callback<> on_hidden_;
};

}  // namespace kolvar
