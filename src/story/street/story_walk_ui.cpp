/*
 * Handles the street's screen controls: walk input, the pause page, the purchase page and the
 * black cover. Walk presses reach the character through Story_Input, which checks its own hidden
 * flag and the street's freeze state. The purchase page and the cover keep the caller's callback
 * until a button or the end of an animation reports back, so a caller goes on from there rather
 * than from the line after its call.
 */
#include "story/street/story_walk_ui.h"

#include "core/boot/scenes.h"
#include "core/storage/coin_system.h"
#include "core/text/display_text.h"
#include "core/text/math_helper.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/street/story_character_move.h"
#include "story/street/story_game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_Input)
KOLVAR_COMPONENT(Story_Pause)
KOLVAR_COMPONENT(Story_ShopPage)
KOLVAR_COMPONENT(Story_BlackLoading)

namespace {

Story_CharacterMove* Character() {
  return Story_GamePlay::Instance ? Story_GamePlay::Instance->MyCharacter.Get() : nullptr;
}

}  // namespace

bool Story_Input::canMove() const {
  // Two locks are checked: pausing and the sky cycle set IsHide without touching the character
  // state, while a freeze sets both.
  return !IsHide && Story_GamePlay::Instance && Story_GamePlay::Instance->CanMove();
}

void Story_Input::Hide() {
  IsHide = true;
  ControlsAnimator->SetBool("Hide", true);
}

void Story_Input::Show() {
  IsHide = false;
  ControlsAnimator->SetBool("Hide", false);
}

void Story_Input::OnClickLeft_Down() {
  if (canMove() && Character()) Character()->OnClickLeft_Down();
}

void Story_Input::OnClickLeft_Up() {
  if (canMove() && Character()) Character()->OnClickLeft_Up();
}

void Story_Input::OnClickRight_Down() {
  if (canMove() && Character()) Character()->OnClickRight_Down();
}

void Story_Input::OnClickRight_Up() {
  if (canMove() && Character()) Character()->OnClickRight_Up();
}

void Story_Input::OnFrame() {
  const Input& input = Input::Get();
  if (input.KeyPressed(Key::Left)) OnClickLeft_Down();
  if (input.KeyReleased(Key::Left)) OnClickLeft_Up();
  if (input.KeyPressed(Key::Right)) OnClickRight_Down();
  if (input.KeyReleased(Key::Right)) OnClickRight_Up();
}

void Story_Pause::OnContinueClick() {
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->UnPause();
}

void Story_Pause::OnMenuClick() { Scenes::Load(SceneEnum::Menu, true); }

// For example, "b$ a" splits into "b" and " a", is reversed, and after trimming gives "a" above
// "b".
std::string Story_ShopPage::TitleLines(const std::string& title) {
  // A title in display form reads from its end, so its last piece is its first line.
  std::vector<std::string> lines = Split(title, '$');
  std::ranges::reverse(lines);
  for (std::string& line : lines) line = std::string(Trim(line));
  return Join(lines, "\n");
}

void Story_ShopPage::Ask(const Asset<Sprite>& icon, const std::string& title, int price,
                         Callback<bool> on_result) {
  on_result_ = std::move(on_result);
  // OnBuyClick charges this number, not the text written on the page.
  price_ = price;
  Icon->sprite = icon;
  Title->text = TitleLines(title);
  Price->text = ReplaceAll(PriceTemplate, "*", MathHelper::GetStringWithComma(price));
  Root->SetActive(true);
}

void Story_ShopPage::OnBuyClick() {
  CoinSystem::Instance->UseCoin(price_, true, Guard(this, [this](bool paid) {
                                  // An unpaid attempt leaves the page, price_ and on_result_ in
                                  // place, so that the player can press buy again.
                                  if (!paid) return;
                                  // Closing comes first, here and on a cancel, so that a callback
                                  // which asks about another item does not have its new page
                                  // closed.
                                  Deactive();
                                  CallOnce(on_result_, true);
                                }));
}

void Story_ShopPage::OnCancelClick() {
  Deactive();
  CallOnce(on_result_, false);
}

void Story_BlackLoading::Show(Callback<> end) {
  on_shown_ = std::move(end);
  // From its beginning, also over a cover that is still lifting.
  Root->SetActive(false);
  Root->SetActive(true);
}

void Story_BlackLoading::Hide(Callback<> end) {
  on_hidden_ = std::move(end);
  // Root stays on until OnEndHide, so that the hide animation can be seen.
  MyAnimator->SetTrigger("Hide");
}

void Story_BlackLoading::OnEndShow() {
  // Calls a local copy, because the callback may call Show again and so replace on_shown_ while it
  // runs.
  if (Callback<> call = on_shown_) call();
}

void Story_BlackLoading::OnEndHide() {
  // Off before the callback, so that a cover which the callback asks for again plays anew.
  Root->SetActive(false);
  if (Callback<> call = on_hidden_) call();
}

}  // namespace kolvar
