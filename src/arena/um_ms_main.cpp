/*
 * Builds a row of buttons from the menu's visible game modes and keeps easing it until the current
 * button sits in the middle. Two numberings run side by side: a button's place in the row, used
 * for spacing and centring, and its mode's index in the menu, used for looks and selection.
 * Dragging suspends the easing, and the end of a drag picks the button to settle on. The menu
 * instance must exist before the row starts.
 */
#include "arena/um_ms_main.h"

#include <cmath>

#include "arena/um_menu_scene.h"
#include "engine/base/lists.h"
#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_MS_Main_Button)
KOLVAR_COMPONENT(UM_MS_Main)

void UM_MS_Main_Button::Init(int refIndex, int id, Node& parent, Node& pivot, UM_MS_Main& p) {
  RefIndex = refIndex;
  ID = id;
  Pivot = &pivot;
  Parent = &p;
  GetNode()->SetParent(&parent, Node::Keep::LocalPose);
  GetNode()->SetLocalPosition(Vec3(UM_MS_Main::kButtonSpacing * static_cast<float>(id), 0, 0));

  const UM_MenuScene::GameMode& mode = UM_MenuScene::Instance->GameModes.at(refIndex);
  AvatarImg->sprite = mode.ButtonSprite;
  BgImg->color = mode.ButtonColor;
  TitleBackImg->color = mode.ButtonColor;
  BloodImg->color = GetHalfAlphaColor(mode.ButtonColor);
  TitleText->text = mode.FarsiTitle;
  ComingSoonObj->SetActive(!mode.IsAvailble);
}

void UM_MS_Main_Button::OnClick() {
  if (Parent) Parent->OnClickButton(ID, RefIndex);
}

float UM_MS_Main_Button::GetDistanceToPivot() const {
  return std::abs(GetNode()->Position().x - Pivot->Position().x);
}

Vec3 UM_MS_Main_Button::TiltAt(float factor, bool left) {
  const Vec3 end(0, 0, left ? MaxRotote : -MaxRotote);
  return glm::mix(Vec3(1), end, factor);
}

void UM_MS_Main_Button::OnFrame() {
  if (!Pivot) return;
  const float reach = 2 * MaxDistance * Canvas::Scale();
  // Subtracting 0.1 keeps full size near the middle: with a reach of 300 canvas units, shrinking
  // starts at 30 and ends at 330, so a neighbour 400 away is at its smallest.
  f = Clamp01(GetDistanceToPivot() / reach - 0.1f);
  MyChildRect->SetLocalScale(ScaleAt(f));
  MyChildRect->SetLocalEuler(TiltAt(f, GetNode()->Position().x < Pivot->Position().x));
}

void UM_MS_Main::OnStart() {
  const auto& modes = UM_MenuScene::Instance->GameModes;
  for (int index = 0; index < static_cast<int>(modes.size()); ++index) {
    // Hidden modes take no place in the row: if the second of four is hidden, modes 0, 2 and 3 get
    // ids 0, 1 and 2, at x 0, 400 and 800.
    if (modes[index].NotVisible) continue;
    UM_MS_Main_Button* button = Button.Instantiate(ParentOfButtons->GetNode());
    button->Init(index, static_cast<int>(Buttons.size()), *ParentOfButtons->GetNode(), *MyPivot,
                 *this);
    Buttons.emplace_back(button);
  }
}

void UM_MS_Main::OnDragEnd() {
  // On a tie the button that was in the middle stays, then the one further left.
  if (HasIndex(Buttons, CurrentButton)) {
    float nearest = Buttons[CurrentButton]->GetDistanceToPivot();
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
      const float distance = Buttons[i]->GetDistanceToPivot();
      if (distance < nearest) {
        nearest = distance;
        CurrentButton = i;
      }
    }
  }
  // Leftover scroll speed would pull against the easing that resumes once the drag flag is
  // cleared.
  BaseScroll->velocity = Vec2(0);
  IsDragging = false;
}

void UM_MS_Main::OnFrame() {
  if (IsDragging) return;
  const Vec2 offset = ParentOfButtons->Offset();
  const float target = -kButtonSpacing * static_cast<float>(CurrentButton);
  const float step = Clamp01(Time::Delta() * MoveSpeed);
  ParentOfButtons->SetOffset(Vec2(offset.x + (target - offset.x) * step, offset.y));
}

void UM_MS_Main::OnClickButton(int iD, int refIndex) {
  // A click on a side button is ignored; only the one in the middle opens its mode.
  if (iD != CurrentButton) return;
  UM_MenuScene& menu = *UM_MenuScene::Instance;
  if (!menu.GameModes.at(refIndex).IsAvailble) return;
  menu.OnSelectMode(refIndex);
}

void UM_MS_Main::OnClickBack() { UM_MenuScene::Instance->ExitFromUM(); }

void UM_MS_Main::Next() {
  // The cast to int matters for an empty row: 0 - 1 gives -1 and nothing moves, where an unsigned
  // size would wrap.
  if (CurrentButton < static_cast<int>(Buttons.size()) - 1) ++CurrentButton;
}

void UM_MS_Main::Previous() {
  if (CurrentButton > 0) --CurrentButton;
}

}  // namespace kolvar
