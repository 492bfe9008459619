#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {

class Text;

/// The one modal box, of one or two shaped lines. There is no queue: a new message replaces the
/// open one. Callbacks may be none and run after the box has closed; wrap one in `Guard` when its
/// owner may be gone by then.
class MessageBox : public Component {
 public:
  static inline Ref<MessageBox> Instance;

  Ref<Node> BoxObj;
  Ref<Text> UpLineText;
  Ref<Text> CenterLineText;
  Ref<Text> DownLineText;
  Ref<Node> OkButtonObj;
  Ref<Node> YesButtonObj;
  Ref<Node> NoButtonObj;
  std::string DiskFullText;

  /// With an OK button. A message that is replaced never calls back.
  void ShowMessage(const std::string& line1, const std::string& line2, Callback<> on_end = nullptr);
  /// With an OK button, for something the player has earned: `pay` runs once, however the box goes.
  void ShowReward(const std::string& line1, const std::string& line2, Callback<> pay);
  /// With Yes and No.
  void AskMeessage(const std::string& line1, const std::string& line2, Callback<bool> on_result);

  bool IsOpen() const { return BoxObj->IsActive(); }
  /// Closes the box unanswered.
  void Deactive();

  void OnOkClick();
  void OnYesClick() { Answer(true); }
  void OnNoClick() { Answer(false); }

  KOLVAR_FIELDS(BoxObj, UpLineText, CenterLineText, DownLineText, OkButtonObj, YesButtonObj,
                NoButtonObj, DiskFullText)
  KOLVAR_OPERATIONS(OnOkClick, OnYesClick, OnNoClick, Deactive)

 private:
  enum class Buttons { Ok, YesNo };

  void OnCreate() override { Instance = this; }
  void OnStart() override;

  void Open(const std::string& line1, const std::string& line2, Buttons buttons);
  void Answer(bool yes);

  Callback<> on_ok_;
  Callback<bool> on_answer_;
  Callback<> unpaid_reward_;
};

}  // namespace kolvar
