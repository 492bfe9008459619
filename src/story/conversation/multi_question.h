#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "story/conversation/conversation_data.h"

namespace kolvar {
class Animator;
class Button;
class Rect;
class Text;
}  // namespace kolvar

namespace kolvar::MultiQuestion {

/// A menu of topics to ask somebody about: content/story/questions/NAME.yaml. A topic once
/// asked stays asked for this player.
class MultiQuestionData {
 public:
  struct Question {
    std::string
        id;  ///< The menu's `ID`, "-" and the topic's place: what the asked mark is kept under.
    std::string QuestionTitleCode;  ///< The button's text, in reading order.
    Asset<Conversation::ConversationData> Data;

    bool Used() const;
    void SetUsed(bool used) const;

    KOLVAR_FIELDS(QuestionTitleCode, Data)
  };

  std::string ID;
  std::vector<Question> Questions;
  bool WithCloseQuestions = false;  ///< Adds a last button, "...", that closes the menu.

  KOLVAR_FIELDS(ID, Questions, WithCloseQuestions)

  /// Gives every topic its id from `ID`; run whenever the menu has been written.
  void NameQuestions();
  bool AllUsed() const;

  static bool Exists(const std::string& name);
  static std::shared_ptr<MultiQuestionData> Load(const std::string& name);
};

/// One topic's button. It comes in with "Start" after its delay, and leaves with "Click" when
/// chosen or "Hide" when another one was.
class UI_MultiQuestion_Button : public Component {
 public:
  Ref<Rect> MyRect;
  Ref<Text> MyText;
  Ref<Button> MyButton;
  Ref<Animator> MyAnimator;
  int Index = 0;
  bool IsEnabled = false;

  void SetUp(int index, const std::string& text, float delay, bool enabled, Node& parent);
  void Leave(bool chosen);
  void OnClick();

  KOLVAR_FIELDS(MyRect, MyText, MyButton, MyAnimator)
  KOLVAR_OPERATIONS(OnClick)
};

class MultiQuestionSystem : public Component {
 public:
  static inline Ref<MultiQuestionSystem> Instance;

  Ref<Node> Menu;
  Ref<Node> ParentOfButtonsRect;
  Template<UI_MultiQuestion_Button> ButtonTemplate;
  float EachButtomDelay = 0.2f;  ///< Seconds between one button coming in and the next.

  Event<> OnStartMultiQuestion;
  Event<> OnEndMultiQuestion;

  /// Turns the character toward `target` first. `on_end` hears whether every topic had been
  /// asked when the menu closed.
  void PlayMultiQuestion(const Asset<MultiQuestionData>& data, Vec3 target, Callback<bool> on_end);
  void PlayMultiQuestion(const Asset<MultiQuestionData>& data, Callback<bool> on_end);
  static std::string GetText(const std::string& id);

  /// From a button.
  void Choose(int index);
  bool IsOpen() const { return static_cast<bool>(data_); }
  const std::vector<Ref<UI_MultiQuestion_Button>>& Buttons() const { return buttons_; }

  KOLVAR_FIELDS(Menu, ParentOfButtonsRect, ButtonTemplate, EachButtomDelay)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { Menu->SetActive(false); }

  void Open();
  void SetUpButtons();
  void EndStep(int index);
  void Close();

  Asset<MultiQuestionData> data_;
  Callback<bool> on_end_;
  std::vector<Ref<UI_MultiQuestion_Button>> buttons_;
};

/// Opens its menu facing its own node; for a point's job or a button in the street.
class QuestionMenuStarter : public Component {
 public:
  Asset<MultiQuestionData> Data;

  void Play();

  KOLVAR_FIELDS(Data)
  KOLVAR_OPERATIONS(Play)
};

}  // namespace kolvar::MultiQuestion
