#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {

/// Asks the player to rate the game in the app store.
class RatePage : public Component {
 public:
  Ref<Node> Page;

  void Active() { Page->SetActive(true); }
  void OnClickOk();
  void OnClickCancel() { Page->SetActive(false); }

  KOLVAR_FIELDS(Page)
  KOLVAR_OPERATIONS(Active, OnClickOk, OnClickCancel)
};

/// The stories that the player can start from the menu.
class Menu_Stories : public Component {
 public:
  Ref<Node> Page;
  Ref<Node> BabakDoneObj;  ///< Marks Babak's story as finished.
  std::string Orvandel_Cafe;
  std::string Orvandel_Myket;

  void Active();
  void Deactive() { Page->SetActive(false); }
  void OnBabakStoryClick();
  void OnNasrinClick();
  void OnOrvandelClick();

  KOLVAR_FIELDS(Page, BabakDoneObj, Orvandel_Cafe, Orvandel_Myket)
  KOLVAR_OPERATIONS(Active, Deactive, OnBabakStoryClick, OnNasrinClick, OnOrvandelClick)
};

}  // namespace kolvar
