#pragma once

#include "core/storage/saved.h"
#include "engine/scene/component.h"

namespace kolvar {

class Button;

/// The holiday page of the main menu, with a coin gift that each player takes once.
class EidyOfferPage : public Component {
 public:
  static inline Ref<EidyOfferPage> Instance;

  Ref<Node> Page;
  Ref<Node> FreeCoinObj;  ///< The "received" mark.
  Ref<Button> FreeCoinButton;
  int FreeCoinValue = 2000;

  Saved<bool> FreeCoinUsed{"FreeCoinUsed"};

  void Active();
  void Deactive() { Page->SetActive(false); }
  void OnFreeCoinClick();

  KOLVAR_FIELDS(Page, FreeCoinObj, FreeCoinButton, FreeCoinValue)
  KOLVAR_OPERATIONS(Active, Deactive, OnFreeCoinClick)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { Deactive(); }
  void Refresh();
};

}  // namespace kolvar
