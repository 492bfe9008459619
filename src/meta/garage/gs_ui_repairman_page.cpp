/*
 * Fills the repairman rows from the tuning table once, at start, then hides the page until Active
 * stores a callback and shows it. The closing, repairman and repair-all clicks all end in Answer,
 * which uses up that callback.
 */
#include "meta/garage/gs_ui_repairman_page.h"

#include "core/boot/necessary_info.h"
#include "core/text/math_helper.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(GS_UI_RepairmanPage_RM)
KOLVAR_COMPONENT(GS_UI_RepairmanPage)

void GS_UI_RepairmanPage_RM::Active(int index) {
  const auto& repairmen = NecessaryInfo::Instance->Repairmans;
  index_ = index;
  // A row with no repairman behind it is hidden and its widgets are left untouched.
  GetNode()->SetActive(HasIndex(repairmen, index));
  if (!HasIndex(repairmen, index)) return;
  const NecessaryInfo::RepairmanClass& man = repairmen[index];
  AvatarImg->sprite = man.Avatar;
  NameText->text = man.Name;
  PriceText->text =
      NecessaryInfo::Instance->PersianCoinName + " " + MathHelper::GetStringWithComma(man.Price);
  MySlider->SetValue(man.RatioVisual);
}

void GS_UI_RepairmanPage_RM::OnClick() {
  if (Parent) Parent->OnRepairmanClick(index_);
}

void GS_UI_RepairmanPage::OnStart() {
  for (int i = 0; i < std::ssize(RepairMans); ++i) {
    // A missing row is skipped without shifting the others, so row and repairman indices stay
    // equal.
    if (!RepairMans[i]) continue;
    RepairMans[i]->Parent = this;
    RepairMans[i]->Active(i);
  }
  RepairAllText->text =
      FillIn(RepairAllTextDesc, NecessaryInfo::Instance->RepairAllConsumablesPrice);
  Deactive();
}

void GS_UI_RepairmanPage::Active(Callback<int> on_answer) {
  on_answer_ = std::move(on_answer);
  Root->SetActive(true);
}

// Hiding the page this way gives no answer; the stored callback stays until Active replaces it or
// Answer takes it.
void GS_UI_RepairmanPage::Deactive() { Root->SetActive(false); }

void GS_UI_RepairmanPage::Answer(int answer) {
  // Taken first, so that a second tap in the same frame finds nobody waiting.
  Callback<int> on_answer = std::move(on_answer_);
  on_answer_ = nullptr;
  if (on_answer) on_answer(answer);
  // Hidden after the callback, so a callback that calls Active cannot keep the page open.
  Deactive();
}

}  // namespace kolvar
