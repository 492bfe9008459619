/*
 * Runs a menu of topics to ask about, from laying out its buttons to reporting how it ended.
 * PlayMultiQuestion stores the menu and calls Open, which makes the buttons and sets them up; a
 * click goes through the button to Choose, which plays the topic's conversation, and the end of
 * that conversation leads to EndStep. EndStep marks the topic as used and either sets the same
 * buttons up for another round or closes the menu. `data_` doubles as the open flag, so it has to
 * stay set for the whole life of a menu. The used marks live in UserData and not in the menu's
 * data, so they outlast it.
 */
#include "story/conversation/multi_question.h"

#include "core/storage/user_data.h"
#include "core/text/language_handler.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "story/conversation/conversation_system.h"
#include "story/street/story_game_play.h"

namespace kolvar::MultiQuestion {
namespace {

constexpr const char* kCloseText = "...";

std::string DocumentOf(const std::string& name) { return "story/questions/" + name; }

}  // namespace

bool MultiQuestionData::Question::Used() const { return UserData::GetBool(id + "-Used"); }

void MultiQuestionData::Question::SetUsed(bool used) const {
  UserData::SetBool(id + "-Used", used);
}

// The id is built from the position: with `ID` "Baker", the third topic becomes "Baker-2" and its
// mark is kept under "Baker-2-Used". Moving a topic within the list therefore gives it the mark of
// the place it moves to. Until this has run, ids are empty and all topics would share one mark.
void MultiQuestionData::NameQuestions() {
  for (size_t i = 0; i < Questions.size(); ++i) Questions[i].id = ID + "-" + std::to_string(i);
}

// True for a menu without topics as well, since `all_of` holds on an empty range.
bool MultiQuestionData::AllUsed() const {
  return std::ranges::all_of(Questions, [](const Question& question) { return question.Used(); });
}

bool MultiQuestionData::Exists(const std::string& name) { return Content::Has(DocumentOf(name)); }

std::shared_ptr<MultiQuestionData> MultiQuestionData::Load(const std::string& name) {
  auto data = std::make_shared<MultiQuestionData>(ReadTable<MultiQuestionData>(DocumentOf(name)));
  // The id is not among the fields read from the document, so it has to be filled in before Used
  // or SetUsed is called.
  data->NameQuestions();
  return data;
}

// Also runs on a button that was shown before, so it first returns the animator to its hidden
// state and drops a start still waiting from the previous round.
void UI_MultiQuestion_Button::SetUp(int index, const std::string& text, float delay, bool enabled,
                                    Node& parent) {
  IsEnabled = enabled;
  MyButton->interactable = enabled;
  Index = index;
  if (GetNode()->Parent() != &parent) GetNode()->SetParent(&parent, Node::Keep::LocalPose);
  GetNode()->SetLocalScale(1);
  MyText->text = text;
  GetNode()->SetActive(true);
  MyAnimator->Play("Hidden");
  MyAnimator->SetTrigger("Reset");
  CancelDelayed("StartShowing");
  Delay("StartShowing", delay, [this] { MyAnimator->SetTrigger("Start"); });
}

// Cancelling the delayed start keeps a button that has not come in yet from starting after it was
// told to leave.
void UI_MultiQuestion_Button::Leave(bool chosen) {
  CancelDelayed("StartShowing");
  MyButton->interactable = false;
  MyAnimator->SetTrigger(chosen ? "Click" : "Hide");
}

void UI_MultiQuestion_Button::OnClick() {
  if (!IsEnabled || !MultiQuestionSystem::Instance) return;
  MultiQuestionSystem::Instance->Choose(Index);
}

void MultiQuestionSystem::PlayMultiQuestion(const Asset<MultiQuestionData>& data, Vec3 target,
                                            Callback<bool> on_end) {
  if (IsOpen()) {
    Log::Warning("a question menu was asked for while another one is open");
    if (on_end) on_end(false);
    return;
  }
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->CharacterLookAtPoint(target);
  PlayMultiQuestion(data, std::move(on_end));
  OnStartMultiQuestion.Raise();
}

void MultiQuestionSystem::PlayMultiQuestion(const Asset<MultiQuestionData>& data,
                                            Callback<bool> on_end) {
  // Checked here as well because this overload can be called directly; the running menu keeps its
  // own data and callback.
  if (IsOpen()) {
    if (on_end) on_end(false);
    return;
  }
  data_ = data;
  on_end_ = std::move(on_end);
  Open();
}

std::string MultiQuestionSystem::GetText(const std::string& id) {
  // With no language handler the code itself becomes the button's text.
  if (!LanguageHandler::Instance) return id;
  const auto record = LanguageHandler::Instance->GetTranslatedText(id);
  return record.RTLRequired ? PersianLang::GetText(record.Text) : record.Text;
}

void MultiQuestionSystem::Open() {
  buttons_.clear();
  const int count = static_cast<int>(data_->Questions.size());
  // With three topics and a close button there are four buttons, numbered 0 to 3, and index 3,
  // equal to the topic count, means close. SetUpButtons, Choose and EndStep rely on this
  // numbering.
  const int with_close = count + (data_->WithCloseQuestions ? 1 : 0);
  for (int i = 0; i < with_close; ++i) {
    UI_MultiQuestion_Button* button = ButtonTemplate.Instantiate(ParentOfButtonsRect.Get());
    button->GetNode()->SetName("Topic" + std::to_string(i));
    buttons_.emplace_back(button);
  }
  SetUpButtons();
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->FreezeCharacter();
  Menu->SetActive(true);
  // With nothing left to ask and no way to close, the menu would hold the character for good.
  if (data_->AllUsed() && !data_->WithCloseQuestions) Close();
}

void MultiQuestionSystem::SetUpButtons() {
  const int count = static_cast<int>(data_->Questions.size());
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    const bool is_close = i == count;
    const std::string text =
        is_close ? std::string(kCloseText) : GetText(data_->Questions[i].QuestionTitleCode);
    // `is_close` is tested first because the close button's index lies one past the end of
    // `Questions`.
    const bool enabled = is_close || !data_->Questions[i].Used();
    buttons_[i]->SetUp(i, text, EachButtomDelay * static_cast<float>(i), enabled,
                       *ParentOfButtonsRect);
  }
}

void MultiQuestionSystem::Choose(int index) {
  if (!IsOpen()) return;
  // All buttons stop being interactable here, so no second topic can be picked by a click while
  // the conversation plays.
  for (auto& button : buttons_) button->Leave(button->Index == index);
  const int count = static_cast<int>(data_->Questions.size());
  Log::Info("Start question:{}:{}", index, count);
  if (index >= count) {
    EndStep(index);
    return;
  }
  auto conversation = data_->Questions[index].Data;
  Conversation::ConversationSystem::Instance->PlayConversation(conversation,
                                                               [this, index](bool done) {
                                                                 if (done) EndStep(index);
                                                               });
}

void MultiQuestionSystem::EndStep(int index) {
  // This can run from a conversation's callback long after the click, when the menu may be gone
  // and `data_` null.
  if (!IsOpen()) return;
  const int count = static_cast<int>(data_->Questions.size());
  // The mark is set before AllUsed is asked, so finishing the last open topic closes the menu at
  // once.
  if (index < count) data_->Questions[index].SetUsed(true);
  if (index >= count || data_->AllUsed()) {
    Close();
    return;
  }
  SetUpButtons();
}

void MultiQuestionSystem::Close() {
  for (auto& button : buttons_) {
    if (button) button->GetNode()->Destroy();
  }
  buttons_.clear();
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->UnFreeze();
  Menu->SetActive(false);
  // Read before `data_` is dropped. The callback is moved out and both members are cleared before
  // it runs, so it finds the menu closed and may open another one.
  const bool all_used = data_->AllUsed();
  Callback<bool> on_end = std::move(on_end_);
  on_end_ = nullptr;
  data_ = nullptr;
  if (on_end) on_end(all_used);
  OnEndMultiQuestion.Raise();
}

void QuestionMenuStarter::Play() {
  if (!MultiQuestionSystem::Instance) return;
  MultiQuestionSystem::Instance->PlayMultiQuestion(Data, GetNode()->Position(), nullptr);
}

}  // namespace kolvar::MultiQuestion

KOLVAR_COMPONENT(kolvar::MultiQuestion::UI_MultiQuestion_Button)
KOLVAR_COMPONENT(kolvar::MultiQuestion::MultiQuestionSystem)
KOLVAR_COMPONENT(kolvar::MultiQuestion::QuestionMenuStarter)
