/*
 * Plays the end-of-run panel on accounts that are settled as it opens. Activate copies the
 * finished quests, books their experience and owed coins and asks for new quests; what follows is
 * display and the handing out of those coins. Animation events then call LineDone, which pays a
 * line and starts the count-up, and HandIsDone. When both the count-up and the hand have reported,
 * NewQuestsArrive swaps the rows behind their covers, and PrepareToEnd turns the next press of the
 * button into the exit.
 */
#include "core/quests/quests_done_panel.h"

#include "core/quests/nick_name_settings.h"
#include "core/quests/quest_manager.h"
#include "core/quests/quest_settings.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "core/text/math_helper.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(QuestDoneSlot)
KOLVAR_COMPONENT(QuestsDonePanel, WindowBase)
KOLVAR_COMPONENT(QuestsDonePanelEventListener)
KOLVAR_COMPONENT(QuestSlot)

namespace {

constexpr float kSecondsPerQuest = 0.5f;  // Of the experience count-up.
constexpr float kSkipDelay = 0.25f;
constexpr float kLinesDelay = 0.75f;
constexpr float kCoversDelay = 0.75f;
constexpr float kEndDelay = 1;
constexpr int kOperationsToEnd = 2;  // The count-up and the hand.
// Indexed like the slots, so row 0 plays "Q1".
constexpr std::array kLineFlags{"Q1", "Q2", "Q3"};

}  // namespace

void QuestDoneSlot::SetQuest(int slot, bool show_new_stamp) {
  SetQuest(QuestManager::Instance->Item(slot), show_new_stamp);
}

// Also clears isDone, so a caller that needs the old state must ask IsDone first, as
// NewQuestsArrive does.
void QuestDoneSlot::SetQuest(const Quest& quest, bool show_new_stamp) {
  isDone = false;
  myText->text = MathHelper::BreakIntoLines(quest.GetDescriptionText(), lineLength);
  if (newStamp) newStamp->SetActive(show_new_stamp);
}

void QuestDoneSlot::ShowImage() {
  myImage->GetNode()->SetActive(true);
  isDone = true;
}

// Leaves isDone alone: a row can lose its tick and still count as done.
void QuestDoneSlot::HideImage() { myImage->GetNode()->SetActive(false); }

void QuestDoneSlot::ClearQuest() {
  HideImage();
  isDone = false;
  myText->text.clear();
}

// The three flags choose which lines are animated. What is paid and counted comes from Finished()
// on the quests themselves.
void QuestsDonePanel::Activate(bool quest1_done, bool quest2_done, bool quest3_done) {
  QuestManager& engine = *QuestManager::Instance;
  auto& experience = PlayerInfo::Instance->MyUser.Xp;

  // The panel opens once a run; clear what an earlier opening left, or nothing would count up.
  isEnded = false;
  addingDuration = 0;
  addingXp = 0;
  clicks = 0;
  xpAdded = false;
  isAnimating = false;
  waitsForLevelUp = false;
  operationsDone = 0;
  int owed_coins = 0;
  for (int i = 0; i < std::ssize(slots); ++i) {
    // Copied before MakeNewQuests runs below, because Pay still needs the old rewards afterwards.
    // The array holds three quests, so there may be no more than three slots.
    finished_[i] = engine.Item(i);
    slots[i]->SetQuest(finished_[i], false);
    slots[i]->HideImage();
    replacementQuests[i]->SetQuest(finished_[i], false);
    replacementQuests[i]->HideImage();
    unpaid_[i] = finished_[i].Finished();
    if (!unpaid_[i]) continue;
    addingXp += finished_[i].xp;
    addingDuration += kSecondsPerQuest;
    owed_coins += finished_[i].rewardCoins;
    lastLineIndex = i;
  }

  // Everything the finished quests bring is settled in this frame, which the save keeps whole:
  // the experience, the coins still to be handed out as the lines are ticked, and the new quests.
  // A game closed during the panel then neither pays a quest twice nor loses what it earned.
  startAmount = experience;
  // `experience` refers to the player's stored value, so the start has to be read before this sum
  // is written back. Starting at 100 with quests worth 10 and 30, the bars run from 100 to 140 in
  // one second.
  finishAmount = startAmount + addingXp;
  experience = finishAmount;
  UserData::SetInt(QuestManager::kCoinsOwedKey,
                   UserData::GetInt(QuestManager::kCoinsOwedKey) + owed_coins);
  engine.MakeNewQuests();

  ShowTitles();
  SetBars(static_cast<float>(startAmount));
  newNicknamewindow->Deactivate();
  replacementObject->SetActive(true);
  if (nextButtonObject) nextButtonObject->SetActive(false);
  skipButton->interactable = false;
  WindowBase::Activate();
  Run(Opening({quest1_done, quest2_done, quest3_done}));
}

void QuestsDonePanel::Activating() {
  const bool has_bars = !NickNameSettings::Instance->IsLastLevel();
  for (const Ref<Node>& bar : xpBarObjects) bar->SetActive(has_bars);
}

// The flags are taken by value because the coroutine still reads them after Activate has returned.
Sequence QuestsDonePanel::Opening(std::array<bool, 3> done) {
  co_await Seconds(kSkipDelay);
  skipButton->interactable = true;
  co_await Seconds(kLinesDelay);
  for (int i = 0; i < 3; ++i) myAnimator->SetBool(kLineFlags[i], done[i]);
}

void QuestsDonePanel::LineDone(int line) {
  // The first line to arrive starts one count-up for the whole sum; later lines just pay and show
  // their ticks. The clock is zeroed here and not in Activate.
  if (!xpAdded) {
    xpAdded = true;
    time = 0;
    isAnimating = true;
  }
  Pay(line);
  slots.at(line)->ShowImage();
  replacementQuests.at(line)->ShowImage();
}

void QuestsDonePanel::Pay(int line) {
  // The exchange clears the mark as it reads it, so a line paid by its animation is passed over
  // when the exit goes through the rows again.
  if (!std::exchange(unpaid_.at(line), false)) return;
  const int coins = finished_[line].rewardCoins;
  // Moves the coins from the owed total to the purse. The total is held at zero or above.
  UserData::SetInt(QuestManager::kCoinsOwedKey,
                   std::max(0, UserData::GetInt(QuestManager::kCoinsOwedKey) - coins));
  CoinSystem::Instance->AddCoin(coins);
  Log::Info("Cooooin Quest");
}

void QuestsDonePanel::OnFrame() {
  if (waitsForLevelUp || !isAnimating) return;
  // Without bars there is nothing to watch, but the panel must still go on to the new quests.
  if (xpBarObjects.empty() || !xpBarObjects[0]->IsActive()) time = addingDuration;
  CountUp();
}

void QuestsDonePanel::CountUp() {
  time += Time::Delta();
  // A zero duration counts as finished and avoids the division. OnFrame relies on the same end:
  // with the bars hidden it sets the time to the full duration, and this frame completes the
  // count.
  const float share = addingDuration > 0 ? time / addingDuration : 1;
  if (share >= 1) {
    SetBars(static_cast<float>(finishAmount));
    isAnimating = false;
    SetOperationsDone(operationsDone + 1);
    return;
  }
  SetBars(Lerp<float>(startAmount, finishAmount, share));
  // The first slider stands for them all, as SetBars gives them the same range and value.
  if (xpSliders[0]->Value() >= xpSliders[0]->max) LevelUp();
}

// Holds the count-up and the panel's animator while the title window is open. OnLevelUpClosed
// releases both.
void QuestsDonePanel::LevelUp() {
  waitsForLevelUp = true;
  myAnimator->SetEnabled(false);
  newNicknamewindow->OnClose.Add(this, [this] { OnLevelUpClosed(); });
  newNicknamewindow->Activate();
}

void QuestsDonePanel::OnLevelUpClosed() {
  // Removed before the count resumes, since a further level adds the listener again.
  newNicknamewindow->OnClose.Remove(this);
  ShowTitles();
  const float share = addingDuration > 0 ? Clamp01(time / addingDuration) : 1;
  // The time stood still meanwhile, so this is the same amount as before, now set against the
  // range SetBars reads afresh.
  SetBars(Lerp<float>(startAmount, finishAmount, share));
  waitsForLevelUp = false;
  myAnimator->SetEnabled(true);
}

void QuestsDonePanel::ShowTitles() {
  const std::string title = "- " + NickNameSettings::Instance->CurrentNickname().title + " -";
  for (const Ref<Text>& text : nicknameTexts) text->text = title;
}

void QuestsDonePanel::SetBars(float value) {
  const NickNameSettings& titles = *NickNameSettings::Instance;
  for (const Ref<Slider>& bar : xpSliders) {
    bar->min = static_cast<float>(titles.CurrentNickname().points);
    bar->max = static_cast<float>(titles.NextNickname().points);
    bar->SetValue(value);
  }
}

void QuestsDonePanel::SetOperationsDone(int count) {
  operationsDone = count;
  // The count-up and the hand may finish in either order. Testing for equality starts the sequence
  // at the second report and not again at a third.
  if (operationsDone == kOperationsToEnd) Run(NewQuestsArrive());
}

Sequence QuestsDonePanel::NewQuestsArrive() {
  replacementObject->SetActive(true);
  QuestManager::Instance->MakeNewQuests();
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (!slots[i]->IsDone()) continue;
    slots[i]->HideImage();
    // The overload that takes a slot number reads the manager's present quest, while the covers
    // still show the finished one.
    slots[i]->SetQuest(i, true);
  }
  newQuestsText->text = newQuestsString;
  co_await Seconds(kCoversDelay);
  replacementAnimator->SetTrigger("fall");
  Delay("PrepareToEnd", kEndDelay, [this] { PrepareToEnd(); });
}

void QuestsDonePanel::PrepareToEnd() {
  isEnded = true;
  if (nextButtonObject) nextButtonObject->SetActive(true);
  // Ends any speed-up that presses of the skip button brought.
  Time::SetScale(1);
}

void QuestsDonePanel::SkipNextButton_Click() {
  if (!isEnded) {
    ++clicks;
    // Searched from the back, so the list must be ordered by rising clicks. With {1, 2x} and {3,
    // 4x}, the second press still gives 2x and the third 4x.
    for (auto speed = animationSpeeds.rbegin(); speed != animationSpeeds.rend(); ++speed) {
      if (speed->clicks > clicks) continue;
      Time::SetScale(speed->speed);
      break;
    }
    return;
  }
  Time::SetScale(1);
  if (nextButtonObject) nextButtonObject->SetActive(false);
  // A line that its animation never reached is paid all the same.
  for (int i = 0; i < std::ssize(slots); ++i) Pay(i);
  exitAnimator->SetTrigger("Out");
  PlayerInfo::Instance->MyUser.Xp = finishAmount;
}

void QuestsDonePanelEventListener::HandIsDone() {
  // Compares before adding: the first call sees 0 and is dropped, the second sees 1 and is passed
  // on.
  if (doneCount++ == 1) panel->HandIsDone();
}

void QuestSlot::SetQuest(int slot) {
  questIndex = slot;
  // The row keeps its own copy, so progress made later shows after another SetQuest, not after
  // Refresh alone.
  quest = QuestManager::Instance->Item(slot);
  typeIndex = static_cast<int>(quest.type);
  Refresh();
}

void QuestSlot::Refresh() {
  const std::string description = quest.GetDescriptionText();
  // A quest not yet begun gets no remainder text, nor does a finished one. At 4 of 10, "{0}"
  // becomes "6".
  const bool is_under_way = quest.ProgressPercent() < 1 && quest.Progress() > 0;
  const std::string to_go =
      is_under_way ? ReplaceAll("(" + QuestSettings::Instance->toGoText[quest.type] + ")", "{0}",
                                std::to_string(quest.Target() - quest.Progress()))
                   : "";
  tikImage->GetNode()->SetActive(IsQuestDone());
  if (!toGoText) {
    descText->text = to_go.empty() ? description : description + "\n" + to_go;
    if (descTextTransform)
      descTextTransform->SetOffset({descTextTransform->Offset().x, descTextNormalY});
    return;
  }
  descText->text = description;
  toGoText->text = to_go;
  if (descTextTransform) {
    // With its own text field for the remainder, the description moves to the "alone" height when
    // that field is empty.
    descTextTransform->SetOffset(
        {descTextTransform->Offset().x, to_go.empty() ? descTextAloneY : descTextNormalY});
  }
}

}  // namespace kolvar
