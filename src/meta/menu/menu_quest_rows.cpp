/*
 * Writes the quests' texts and ticks into the main page's rows, matching row to quest by position.
 */
#include "meta/menu/menu_quest_rows.h"

#include "core/quests/quest_manager.h"
#include "core/text/math_helper.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(MenuQuestRows)

namespace {

constexpr int kLineLength = 26;

}  // namespace

void MenuQuestRows::Refresh() {
  if (!QuestManager::Instance) return;
  for (int slot = 0; slot < std::ssize(Descriptions); ++slot) {
    const Quest& quest = QuestManager::Instance->Item(slot);
    // Only the description is wrapped. What is left to do is added afterwards, so its colour tag
    // does not use up line length.
    Descriptions[slot]->text = MathHelper::BreakIntoLines(quest.GetDescriptionText(), kLineLength) +
                               "  <color=#8d93a1>" + quest.GetToGoText() + "</color>";
    // There may be fewer ticks than descriptions; the rows beyond them show text only.
    if (slot < std::ssize(Ticks)) Ticks[slot]->SetActive(quest.Finished());
  }
}

}  // namespace kolvar
