#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Button;
class SoundSource;
class Text;
class Toggle;
struct Quest;

/// A notice that slides in whenever a quest reaches its target, and leaves after a while. Those
/// that come meanwhile wait their turn.
class QuestDoneNotifier : public Component {
 public:
  Ref<Node> notice;          ///< Shown while a text is on screen.
  Ref<Animator> myAnimator;  ///< Leaves on the trigger "goout", whose end calls `Deactivate`.
  Ref<Text> descText;
  float stayTime = 3;  ///< Seconds of game time on screen.
  Ref<SoundSource> MyAuidoSource;

  void QuestManager_OnQuestDone(const Quest& quest);
  void Activate(const std::string& text);
  /// Hides the notice and, a moment later, shows the next one.
  void Deactivate();
  void PlaySound();
  bool IsActive() const;

  KOLVAR_FIELDS(notice, myAnimator, descText, stayTime, Optional(MyAuidoSource))
  KOLVAR_OPERATIONS(Deactivate, PlaySound)

 private:
  void OnStart() override;
  void CheckQueue();

  std::deque<std::string> queue;
};

/// A second notice of the same kind, which goes straight on to the next text as it closes.
class QuestCompleteWindow : public Component {
 public:
  Ref<Node> notice;
  Ref<Animator> myAnimator;
  Ref<Text> descText;
  float waitTime = 3;

  void Activate(const std::string& text);
  void Deactivate();
  bool IsActive() const;

  KOLVAR_FIELDS(notice, myAnimator, descText, waitTime)
  KOLVAR_OPERATIONS(Deactivate)

 private:
  std::deque<std::string> queue;
};

/// One row of the quest list: a slot quest, what is left of it, and a button that finishes it
/// at once for coins.
class QuestSlut : public Component {
 public:
  int Index = 0;  ///< The slot, from 0 to 2.
  Ref<Toggle> MyToggle;
  Ref<Text> MyText;
  Ref<Text> MyGoText;
  Ref<Text> MyDescription;
  Ref<Button> MyButton;
  Ref<Animator> MyAnimator;  ///< Triggers "Finished" and "Finish".
  int Line = 30;             ///< Characters to a line of the description.
  Ref<Text> MyPrice;         ///< Shows what skipping costs.

  void Refresh();
  void Skip();

  KOLVAR_FIELDS(Index, Optional(MyToggle), MyText, Optional(MyGoText), Optional(MyDescription),
                Optional(MyButton), Optional(MyAnimator), Line, Optional(MyPrice))
  KOLVAR_OPERATIONS(Skip, Refresh)

 private:
  void OnEnable() override { Refresh(); }
  void ShowFinished(bool finished);
};

}  // namespace kolvar
