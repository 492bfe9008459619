#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class GS_UI_RepairmanPage;
class Image;
class Slider;
class Text;

/// One repairman on the page: face, name, price and how well he works.
class GS_UI_RepairmanPage_RM : public Component {
 public:
  Ref<GS_UI_RepairmanPage> Parent;
  Ref<Image> AvatarImg;
  Ref<Text> NameText;
  Ref<Text> PriceText;
  Ref<Slider> MySlider;  ///< Quality.

  void Active(int index);
  void OnClick();

  KOLVAR_FIELDS(Optional(Parent), AvatarImg, NameText, PriceText, MySlider)
  KOLVAR_OPERATIONS(OnClick)

 private:
  int index_ = -1;
};

/// Asks who should service a worn item. The answer is a repairman's index, `kRepairAll` for
/// everything at once, or `kClosed`.
class GS_UI_RepairmanPage : public Component {
 public:
  static constexpr int kClosed = -1;
  static constexpr int kRepairAll = -2;

  Ref<Node> Root;
  std::vector<Ref<GS_UI_RepairmanPage_RM>> RepairMans;  ///< Row i shows repairman i.
  Ref<Text> RepairAllText;
  std::string RepairAllTextDesc;  ///< "*" stands for the price.

  void Active(Callback<int> on_answer);
  void Deactive();
  void OnCloseClick() { Answer(kClosed); }
  void OnRepairmanClick(int index) { Answer(index); }
  void OnClickToRepairAll() { Answer(kRepairAll); }

  KOLVAR_FIELDS(Root, RepairMans, RepairAllText, RepairAllTextDesc)
  KOLVAR_OPERATIONS(Deactive, OnCloseClick, OnRepairmanClick, OnClickToRepairAll)

 private:
  void OnStart() override;
  void Answer(int answer);

  Callback<int> on_answer_;
};

}  // namespace kolvar
