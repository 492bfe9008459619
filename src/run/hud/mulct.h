#pragma once

#include <deque>
#include <vector>

#include "core/boot/necessary_info.h"
#include "core/tables/game_types.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class SoundSource;
class Text;

/// The fine of every ticket of a run: taken from the wallet, never more than it holds, and
/// announced by a pop-up that names the offence and its full price. Tickets that come while a
/// pop-up shows wait their turn.
class UI_Mulct : public Component {
 public:
  using AbuseInfo = NecessaryInfo::AbuseInfo;

  static inline Ref<UI_Mulct> Instance;

  Ref<Animator> UIAnimator;  ///< Bool "Show".
  Ref<Text> AbuseNameText;
  Ref<Text> AbusePriceText;
  Ref<SoundSource> Sfx;  ///< As a pop-up comes.

  std::vector<AbuseInfo> PlayerAbuses;  ///< Every fine of this run, in order.
  std::deque<AbuseInfo> ShowList;       ///< Waiting to be shown.
  float tt = 0;                         ///< Seconds the current pop-up has shown.

  /// Charges and shows the fine of one offence; one that the table does not price costs nothing.
  void PlayerAbused(Offenses offense);
  void ShowMulctUI(const AbuseInfo& fine);
  void HideMulctUI();
  bool IsShowing() const;

  KOLVAR_FIELDS(UIAnimator, AbuseNameText, AbusePriceText, Optional(Sfx))

 private:
  static constexpr float kShowTime = 3;
  static constexpr float kGapTime = 2;

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnDisable() override { StopListening(); }
  void OnDestroy() override { StopListening(); }
  void OnFrame() override;

  void OnTicket(Offenses offense);
  void ShowAgain();
  void StopListening();

  bool listening_ = false;
};

}  // namespace kolvar
