#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class Rect;
class ScrollList;
class Text;
class UM_MS_Main;

/// One mode's button on the carousel. It shrinks and tilts as it leaves the middle.
class UM_MS_Main_Button : public Component {
 public:
  static constexpr float MaxDistance = 150;  ///< Canvas units from the middle to the smallest.
  static constexpr float MinSize = 0.5f;
  static constexpr float MaxRotote = 10;  ///< Degrees of tilt at the smallest.

  Ref<Node> MyChildRect;  ///< What shrinks and tilts.
  Ref<Image> BgImg, AvatarImg, TitleBackImg, BloodImg;
  Ref<Text> TitleText;
  Ref<Node> ComingSoonObj;

  Ref<Node> Pivot;  ///< The carousel's middle.
  Ref<UM_MS_Main> Parent;
  int RefIndex = 0;  ///< Into the menu's modes.
  int ID = 0;        ///< Among the buttons.
  float f = 0;       ///< How far it has shrunk, from 0 to 1.

  void Init(int refIndex, int id, Node& parent, Node& pivot, UM_MS_Main& p);
  void OnClick();
  /// Horizontal, in screen pixels.
  float GetDistanceToPivot() const;
  static Color GetHalfAlphaColor(Color c) { return {c.r, c.g, c.b, 162 / 255.f}; }
  /// Scale and tilt for a share `factor` of the way out, on the left of the middle or not.
  static float ScaleAt(float factor) { return 1 - (1 - MinSize) * factor; }
  static Vec3 TiltAt(float factor, bool left);

  KOLVAR_FIELDS(MyChildRect, BgImg, AvatarImg, TitleBackImg, BloodImg, TitleText, ComingSoonObj)
  KOLVAR_OPERATIONS(OnClick)

 private:
  void OnFrame() override;
};

/// The carousel of modes: dragged sideways, it settles on the button nearest the middle.
class UM_MS_Main : public Component {
 public:
  /// Canvas units from one button to the next.
  static constexpr float kButtonSpacing = 400;

  Template<UM_MS_Main_Button> Button;
  Ref<Rect> ParentOfButtons;  ///< The row, which moves.
  Ref<Node> MyPivot;
  Ref<ScrollList> BaseScroll;
  float MoveSpeed = 8;
  bool IsDragging = false;
  int CurrentButton = 0;
  std::vector<Ref<UM_MS_Main_Button>> Buttons;

  void OnDragStart() { IsDragging = true; }
  void OnDragEnd();
  void OnClickButton(int iD, int refIndex);
  void OnClickBack();
  /// The arrows beside the carousel, and the arrow keys.
  void Next();
  void Previous();

  KOLVAR_FIELDS(Button, ParentOfButtons, MyPivot, BaseScroll, MoveSpeed)
  KOLVAR_OPERATIONS(OnDragStart, OnDragEnd, OnClickBack, Next, Previous)

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace kolvar
