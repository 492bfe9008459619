/*
 * Ties canvas units to screen pixels through one scale for both axes, with the origin at the
 * screen's centre. A new canvas joins the interface; only an outermost one then fits its node to
 * the screen and lays out its tree.
 */
#include "engine/ui/canvas.h"

#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/placement.h"

namespace kolvar {
namespace {

Vec2 ScreenCentre() { return Screen::Size() * 0.5f; }

}  // namespace

KOLVAR_COMPONENT(Canvas)

float Canvas::Scale() {
  // At 1.5 times the design's width and 2 times its height the scale is 1.5.
  const Vec2 ratio = Screen::Size() / Vec2(Screen::kDesignSize);
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return Screen::Size() / Scale(); }

Vec2 Canvas::FromScreen(Vec2 pixels) { return (pixels - ScreenCentre()) / Scale(); }

Vec2 Canvas::ToScreen(Vec2 point) { return ScreenCentre() + point * Scale(); }

bool Canvas::IsOutermost() const {
  const Node* parent = GetNode()->Parent();
  return !parent || !parent->GetAbove<Canvas>();
}

void Canvas::FitScreen() {
  Node& node = *GetNode();
  const Vec3 inherited = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
  // A parent flattened on one axis has no scale to divide by.
  if (inherited.x * inherited.y * inherited.z == 0) return;
  node.SetLocalScale(Scale() / inherited);
  node.SetRotation(kNoRotation);
  node.SetAnchorPoint({0, 0});
  node.SetPosition(Vec3(ScreenCentre(), 0));
}

void Canvas::OnCreate() {
  Interface::Get().Add(*this);
  if (!IsOutermost()) return;
  FitScreen();
  LayOutNow(*GetNode());
}

}  // namespace kolvar
