#pragma once

#include "engine/scene/component.h"
#include "run/ports.h"

namespace kolvar {

class Text;

/// The driver's card on the run's start page: the driver's picture, the player's name and title.
class Avatar : public Component, public DriverCardPort {
 public:
  static inline Ref<Avatar> Instance;

  Ref<Node> Panel;
  Ref<Node> AvatarTransform;  ///< Holds the driver's picture.
  Ref<Text> NameText;
  Ref<Text> NickNameText;
  Ref<Node> DriverImgObj;  ///< Made at the first refresh, and kept for the card's life.

  void Show() override;
  void Hide() override { Panel->SetActive(false); }
  void Refresh();

  KOLVAR_FIELDS(Panel, AvatarTransform, NameText, NickNameText)
  KOLVAR_OPERATIONS(Show, Hide, Refresh)

 private:
  void OnCreate() override {
    Instance = this;
    DriverCardPort::Attached = this;
  }
  void OnStart() override { Refresh(); }
  void OnDisable() override;
};

}  // namespace kolvar
