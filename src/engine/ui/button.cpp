/*
 * Carries out what a button does when pressed and clicked, and keeps an on/off state for toggles.
 * A click plays the sound, runs the bound action and then raises the event. A toggle settles its
 * state and its group before it goes through that same path.
 */
#include "engine/ui/button.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"

namespace kolvar {

KOLVAR_COMPONENT(Button, Control)
KOLVAR_COMPONENT(Toggle, Button, Control)

std::vector<const Action*> Button::Actions() const {
  std::vector<const Action*> actions = Control::Actions();
  actions.push_back(&click);
  return actions;
}

float Button::SunkPixels() const { return IsPressed() ? sink * Canvas::Scale() : 0; }

void Button::Affect(Inherited& inherited, const Box&) const {
  inherited.shift.y -= SunkPixels();
  inherited.grey |= greys && !interactable;
}

void Button::PaintBehind(Painter& painter, const Box& box) {
  if (!lip) return;
  const Image* face = GetNode()->Get<Image>();
  // Affect has lowered the painter by the sunk distance; this copy is raised by as much, so the
  // lip stays where it was.
  Painter unsunk = painter;
  unsunk.Shift({0, SunkPixels()});
  unsunk.Use(nullptr);
  PaintSliced(unsunk, *lip, box, face ? face->color : kWhite, true);
}

void Button::OnClick() {
  if (sound) Mixer::Get().Play(sound);
  click.Invoke();
  Clicked.Raise();
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  OnFieldsChanged();
  if (on) SwitchOthersOff();
  change.Invoke(on);
  Changed.Raise(on);
}

void Toggle::SwitchOthersOff() {
  const Node* parent = GetNode()->Parent();
  if (group.empty() || !parent) return;
  // A copy of the list, because SetOn runs bound actions, which may change the parent's children.
  for (const Node* sibling : std::vector(parent->Children())) {
    Toggle* other = sibling->Get<Toggle>();
    if (other && other != this && other->group == group) other->SetOn(false);
  }
}

std::vector<const Action*> Toggle::Actions() const {
  std::vector<const Action*> actions = Button::Actions();
  actions.push_back(&change);
  return actions;
}

void Toggle::OnFieldsChanged() {
  if (mark) mark->SetActive(on_);
}

void Toggle::OnClick() {
  // In a group the state asked for is on, so tapping the active toggle changes nothing but still
  // clicks.
  SetOn(!group.empty() || !on_);
  Button::OnClick();
}

}  // namespace kolvar
