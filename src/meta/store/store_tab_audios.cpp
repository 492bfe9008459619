/*
 * Runs a store tab that pages through music tracks or horns, plays a short listen, and buys or
 * selects the item on show. tab_ picks both the table and the saved selection, so the same paging,
 * listening and buying code serves both kinds. Changes of tab, item or selection end in
 * ShowCurrent, which stops a running listen and redraws the texts. A listen mutes MainMusic, and
 * previewing_ records that an UnMute is still owed.
 */
#include "meta/store/store_tab_audios.h"

#include <cmath>

#include "core/boot/main_music.h"
#include "core/online/event_collector.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(StoreTab_Audios, StoreTabBase)

namespace {

constexpr char kPreviewEnd[] = "PreviewEnd";

}  // namespace

int StoreTab_Audios::PriceOf(const AudioDB::MusicItem& item) {
  return static_cast<int>(std::nearbyint(item.Price));
}

const std::vector<AudioDB::MusicItem>& StoreTab_Audios::items() const {
  return tab_ == AudioTab::Horns ? AudioDB::Instance->Horns : AudioDB::Instance->Musics;
}

Saved<int>& StoreTab_Audios::Selection() const {
  return tab_ == AudioTab::Horns ? AudioDB::CurrentSelectedHorn : AudioDB::CurrentSelectedMusic;
}

void StoreTab_Audios::OnStart() {
  StoreTabBase::OnStart();
  SetCurrentAudioTab(AudioTab::Musics);
}

void StoreTab_Audios::OnDestroy() {
  // Leaving the tab in the middle of a listen must not leave the menu silent.
  if (previewing_ && MainMusic::Instance) MainMusic::Instance->UnMute();
  previewing_ = false;
}

void StoreTab_Audios::SetCurrentAudioTab(AudioTab tab) {
  // Set first, because Selection() and the items() used by ShowCurrent both choose by tab_.
  tab_ = tab;
  const bool horns = tab == AudioTab::Horns;
  MusicTools->SetActive(!horns);
  if (!horns) Music_T_Shuffle->SetOn(AudioDB::IsShuffleMusics);
  MusicBarImg->color = horns ? Bar_NotSelectedColor : Bar_SelectedColor;
  HornBarImg->color = horns ? Bar_SelectedColor : Bar_NotSelectedColor;
  ItemPanelImage->color = horns ? HornPanelColor : MusicPanelColor;
  const int selected = Selection();
  // -1 stands for no selection, so browsing then starts at the first item.
  currentItem = selected == -1 ? 0 : selected;
  ShowCurrent();
}

void StoreTab_Audios::OnClickChangeTab(int i) {
  const AudioTab tab = i != 0 ? AudioTab::Horns : AudioTab::Musics;
  // Pressing the open tab again is ignored, so the item being browsed is not reset to the selected
  // one.
  if (tab != tab_) SetCurrentAudioTab(tab);
}

// Cancels the timer too, or the end of an old listen would cut off the next one. previewing_ and
// the mute are left to the caller, since OnPlayClick goes straight on to another listen.
void StoreTab_Audios::StopPreview() {
  CancelDelayed(kPreviewEnd);
  MyAudioSource->Stop();
}

void StoreTab_Audios::ShowCurrent() {
  if (previewing_) {
    StopPreview();
    previewing_ = false;
    if (MainMusic::Instance) MainMusic::Instance->UnMute();
  }
  if (!HasIndex(items(), currentItem)) return;
  const AudioDB::MusicItem& item = items()[currentItem];
  ItemText->text = item.FarsiName;
  AvatarImg->sprite = item.Avatar;
  if (item.IsBuyyed() || PriceOf(item) == 0) {
    const bool chosen = currentItem == Selection();
    ButtonText->text = PersianLang::GetText(chosen ? "انتخاب شده" : "انتخاب");
  } else {
    ButtonText->text = FillIn(PersianLang::GetText("خرید با * سکه"), PriceOf(item));
  }
}

void StoreTab_Audios::OnNextItemClick() {
  if (currentItem + 1 >= std::ssize(items())) return;
  ++currentItem;
  ShowCurrent();
  ItemPanelAnimator->SetTrigger("Buzz");
}

void StoreTab_Audios::OnPreviusItemClick() {
  if (currentItem <= 0) return;
  --currentItem;
  ShowCurrent();
  ItemPanelAnimator->SetTrigger("Buzz");
}

void StoreTab_Audios::OnPlayClick() {
  if (!HasIndex(items(), currentItem)) return;
  if (previewing_) StopPreview();
  const AudioDB::MusicItem& item = items()[currentItem];
  MyAudioSource->clip = item.Clip;
  if (MainMusic::Instance) MainMusic::Instance->Mute();
  MyAudioSource->Play();
  previewing_ = true;
  // A horn plays for its full clip; music, or a horn without a clip, gets kMusicPreview.
  const float length = tab_ == AudioTab::Horns && item.Clip ? item.Clip->Length() : kMusicPreview;
  Delay(kPreviewEnd, length, [this] {
    MyAudioSource->Stop();
    previewing_ = false;
    if (MainMusic::Instance) MainMusic::Instance->UnMute();
  });
}

void StoreTab_Audios::OnBuySelectClick() {
  if (!HasIndex(items(), currentItem)) return;
  const AudioDB::MusicItem& item = items()[currentItem];
  if (!item.IsBuyyed() && PriceOf(item) != 0) {
    const int price = PriceOf(item);
    // Copied for the callback, so paging while the payment is pending does not change which item
    // is bought.
    const int index = currentItem;
    const AudioTab tab = tab_;
    CoinSystem::Instance->UseCoin(price, true, [this, price, index, tab](bool paid) {
      if (paid && tab == tab_ && HasIndex(items(), index)) {
        EventCollector::UseCurrency(CurrencyType::Coin,
                                    tab == AudioTab::Horns ? EventCollector::ResourceItem::Horn
                                                           : EventCollector::ResourceItem::Music,
                                    price, std::to_string(index));
        if (QuestManager* quests = QuestManager::Instance.Get()) {
          quests->BoughtSomethingFromStore();
        }
        ItemPanelAnimator->SetTrigger("Buzz");
        items()[index].SetIsBuyyed(true);
        Selection() = index;
      }
      // Runs after a refused payment as well, and redraws whichever item is on show by then.
      ShowCurrent();
    });
    return;
  }
  if (currentItem == Selection()) return;
  Selection() = currentItem;
  ShowCurrent();
}

void StoreTab_Audios::OnChangeShuffleSettings() {
  AudioDB::IsShuffleMusics = Music_T_Shuffle->IsOn();
}

}  // namespace kolvar
