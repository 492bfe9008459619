#pragma once

#include "engine/content/asset.h"
#include "engine/ui/control.h"

namespace kolvar {

class SoundClip;
class Sprite;

/// A control that clicks when it is released. It sinks while pressed, and is grey, along with
/// everything below it, while it is not interactable.
class Button : public Control {
 public:
  Action click;
  Asset<SoundClip> sound;  ///< Played with the click.
  /// Drawn behind the node's image in that image's colour. It stays put while the rest sinks.
  Asset<Sprite> lip;
  float sink = 4;     ///< Canvas units.
  bool greys = true;  ///< Off, it looks the same whether or not it is interactable.

  /// For buttons that are wired in code.
  Event<> Clicked;

  std::vector<const Action*> Actions() const override;
  void Affect(Inherited& inherited, const Box&) const override;
  void PaintBehind(Painter& painter, const Box& box) override;

  KOLVAR_FIELDS(click, Optional(sound), Optional(lip), sink, greys)

 protected:
  void OnClick() override;

 private:
  float SunkPixels() const;
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  Action change;   ///< Given the new state, whoever changed it.
  Ref<Node> mark;  ///< Active while it is on.
  /// Of the sibling toggles with the same group, at most one is on, and a tap never turns it off.
  std::string group;

  Event<bool> Changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  std::vector<const Action*> Actions() const override;
  void OnFieldsChanged() override;

  KOLVAR_FIELDS(on_, change, Optional(mark), group)
  KOLVAR_OPERATIONS(SetOn)

 protected:
  void OnCreate() override { OnFieldsChanged(); }
  void OnClick() override;

 private:
  void SwitchOthersOff();

  bool on_ = false;
};

}  // namespace kolvar
