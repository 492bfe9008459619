/*
 * Fills and shows the one box and keeps the callbacks for its buttons. Both Open and the button
 * handlers go through Deactive, so a reward that is still waiting is paid whichever of them ends
 * the message. The handlers call back only after that, when the box is closed.
 */
#include "core/ui/message_box.h"

#include "core/boot/main_music.h"
#include "engine/content/register.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(MessageBox)

void MessageBox::OnStart() {
  Deactive();
  Prefs::OnDiskFull.Add(this, [this] { ShowMessage(DiskFullText, ""); });
}

void MessageBox::ShowMessage(const std::string& line1, const std::string& line2,
                             Callback<> on_end) {
  Open(line1, line2, Buttons::Ok);
  on_ok_ = std::move(on_end);
}

void MessageBox::ShowReward(const std::string& line1, const std::string& line2, Callback<> pay) {
  ShowMessage(line1, line2);
  // Stored after ShowMessage, whose own Deactive would otherwise pay it as the box opens.
  unpaid_reward_ = std::move(pay);
}

void MessageBox::AskMeessage(const std::string& line1, const std::string& line2,
                             Callback<bool> on_result) {
  Open(line1, line2, Buttons::YesNo);
  on_answer_ = std::move(on_result);
}

void MessageBox::Open(const std::string& line1, const std::string& line2, Buttons buttons) {
  Deactive();
  MainMusic::Instance->Click();
  BoxObj->SetActive(true);

  // A single line goes to the centre text, and the upper and lower ones are blanked.
  const bool is_one_line = line2.empty();
  CenterLineText->text = is_one_line ? line1 : "";
  UpLineText->text = is_one_line ? "" : line1;
  DownLineText->text = line2;

  OkButtonObj->SetActive(buttons == Buttons::Ok);
  YesButtonObj->SetActive(buttons == Buttons::YesNo);
  NoButtonObj->SetActive(buttons == Buttons::YesNo);
}

void MessageBox::Deactive() {
  BoxObj->SetActive(false);
  CallOnce(unpaid_reward_);
}

void MessageBox::OnOkClick() {
  // Taken out before Deactive, because the reward paid there may open another message, which
  // stores its own on_ok_.
  Callback<> on_ok = std::exchange(on_ok_, nullptr);
  MainMusic::Instance->Click();
  Deactive();
  CallOnce(on_ok);
}

void MessageBox::Answer(bool yes) {
  MainMusic::Instance->Click();
  Deactive();
  CallOnce(on_answer_, yes);
}

}  // namespace kolvar
