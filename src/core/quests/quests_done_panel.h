#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/quests/quest.h"
#include "core/ui/window_base.h"
#include "engine/content/declare.h"

namespace kolvar {

class Animator;
class Button;
class Image;
class NewNicknameWindow;
class Rect;
class Slider;
class Text;

/// From so many presses of the skip button on, the game runs this much faster.
struct SpeedPerClickStructure {
  int clicks = 1;
  float speed = 2;

  KOLVAR_FIELDS(clicks, speed)
};

/// One row of the quests-done panel.
class QuestDoneSlot : public Component {
 public:
  Ref<Text> myText;
  Ref<Image> myImage;  ///< The tick.
  int lineLength = 30;
  Ref<Node> newStamp;

  /// Shows a slot's quest as it is now.
  void SetQuest(int slot, bool show_new_stamp);
  void SetQuest(const Quest& quest, bool show_new_stamp);
  void ShowImage();
  void HideImage();
  void ClearQuest();
  bool IsDone() const { return isDone; }

  KOLVAR_FIELDS(myText, myImage, lineLength, Optional(newStamp))

 private:
  bool isDone = false;
};

/// The end of a run in which quests were finished: it ticks them, pays their coins, counts the
/// experience up through every level reached, and then lets them fall away to show the new ones.
class QuestsDonePanel : public WindowBase {
 public:
  Ref<Animator> myAnimator;               ///< The bools "Q1" to "Q3" play the rows' lines.
  Ref<Animator> replacementAnimator;      ///< The trigger "fall" drops the covers.
  std::vector<Ref<QuestDoneSlot>> slots;  ///< End up showing the new quests.
  std::vector<Ref<QuestDoneSlot>> replacementQuests;  ///< Cover them, with the finished ones.
  std::vector<Ref<Slider>> xpSliders;
  std::vector<Ref<Text>> nicknameTexts;
  Ref<NewNicknameWindow> newNicknamewindow;
  Ref<Node> replacementObject;
  std::vector<SpeedPerClickStructure> animationSpeeds;
  Ref<Node> nextButtonObject;
  Ref<Text> newQuestsText;
  Ref<Button> skipButton;
  std::vector<Ref<Node>> xpBarObjects;  ///< Hidden on the last title.
  std::string newQuestsString;
  Ref<Animator> exitAnimator;  ///< The trigger "Out" ends in `CloseButton_Click`.

  /// Whether each slot quest was finished.
  void Activate(bool quest1_done, bool quest2_done, bool quest3_done);
  /// A row's line has reached its tick.
  void LineDone(int line);
  void HandIsDone() { SetOperationsDone(operationsDone + 1); }
  void SkipNextButton_Click();
  void PrepareToEnd();

  int OperationsDone() const { return operationsDone; }
  bool IsEnded() const { return isEnded; }

  KOLVAR_FIELDS(Optional(window), myAnimator, replacementAnimator, slots, replacementQuests,
                xpSliders, nicknameTexts, newNicknamewindow, replacementObject, animationSpeeds,
                Optional(nextButtonObject), newQuestsText, skipButton, xpBarObjects,
                newQuestsString, exitAnimator)
  KOLVAR_OPERATIONS(LineDone, HandIsDone, SkipNextButton_Click, PrepareToEnd)

 protected:
  void Activating() override;

 private:
  void OnFrame() override;
  Sequence Opening(std::array<bool, 3> done);
  Sequence NewQuestsArrive();
  void SetOperationsDone(int count);
  void CountUp();
  void LevelUp();
  void OnLevelUpClosed();
  void ShowTitles();
  void SetBars(float value);
  void Pay(int line);

  float time = 0;
  float addingDuration = 0;
  int addingXp = 0;
  int lastLineIndex = 0;
  int clicks = 0;
  int startAmount = 0;
  int finishAmount = 0;
  bool isAnimating = false;
  bool isEnded = false;
  bool xpAdded = false;
  int operationsDone = 0;
  bool waitsForLevelUp = false;

  // The finished quests as they were, since the new ones take their slots as the panel opens.
  std::array<Quest, 3> finished_;
  std::array<bool, 3> unpaid_{};
};

/// Passes the panel's animation events on: every line, and the second beat of the hand.
class QuestsDonePanelEventListener : public Component {
 public:
  Ref<QuestsDonePanel> panel;

  void AnimDone(int line) { panel->LineDone(line); }
  void HandIsDone();

  KOLVAR_FIELDS(panel)
  KOLVAR_OPERATIONS(AnimDone, HandIsDone)

 private:
  int doneCount = 0;
};

/// A quest row that shows how far the quest has come.
class QuestSlot : public Component {
 public:
  Ref<Text> descText;
  Ref<Text> toGoText;
  Ref<Image> tikImage;
  Ref<Rect> descTextTransform;
  float descTextAloneY = -1;
  float descTextNormalY = -1;

  void SetQuest(int slot);
  void Refresh();
  bool IsQuestDone() const { return quest.ProgressPercent() >= 1; }
  int GetQuestPoints() const { return quest.xp; }

  KOLVAR_FIELDS(descText, Optional(toGoText), tikImage, Optional(descTextTransform), descTextAloneY,
                descTextNormalY)

 private:
  int questIndex = 0;
  int typeIndex = 0;
  Quest quest;
};

}  // namespace kolvar
