#pragma once

#include <vector>

#include "core/tables/audio_db.h"
#include "engine/base/color.h"
#include "meta/store/store_tab_base.h"

namespace kolvar {

class Animator;
class Image;
class SoundSource;
class Text;
class Toggle;

/// The store's radio tracks and horns: a short listen, a price in coins, and the one to use.
class StoreTab_Audios : public StoreTabBase {
 public:
  enum class AudioTab { Musics = 0, Horns = 1 };

  static constexpr float kMusicPreview = 5;  ///< Seconds of a track that the player may hear.

  Ref<Node> MusicTools;  ///< Only for music.
  Ref<Toggle> Music_T_Shuffle;
  Ref<Animator> ItemPanelAnimator;  ///< Trigger "Buzz".
  Ref<Image> ItemPanelImage;
  Color MusicPanelColor;
  Color HornPanelColor;
  Ref<Image> MusicBarImg;
  Ref<Image> HornBarImg;
  Color Bar_SelectedColor;
  Color Bar_NotSelectedColor;
  Ref<Image> AvatarImg;
  Ref<Text> ItemText;
  Ref<Text> ButtonText;
  Ref<SoundSource> MyAudioSource;

  AudioTab CurrentAudioTab() const { return tab_; }
  void SetCurrentAudioTab(AudioTab tab);
  int CurrentItem() const { return currentItem; }

  void OnClickChangeTab(int i);
  void OnNextItemClick();
  void OnPreviusItemClick();
  void OnPlayClick();
  void OnBuySelectClick();
  void OnChangeShuffleSettings();

  /// Whole coins: a price is rounded half to even wherever it is shown or charged.
  static int PriceOf(const AudioDB::MusicItem& item);

  KOLVAR_FIELDS(MusicTools, Music_T_Shuffle, ItemPanelAnimator, ItemPanelImage, MusicPanelColor,
                HornPanelColor, MusicBarImg, HornBarImg, Bar_SelectedColor, Bar_NotSelectedColor,
                AvatarImg, ItemText, ButtonText, MyAudioSource)
  KOLVAR_OPERATIONS(OnClickChangeTab, OnNextItemClick, OnPreviusItemClick, OnPlayClick,
                    OnBuySelectClick, OnChangeShuffleSettings)

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ShowCurrent();
  void StopPreview();
  Saved<int>& Selection() const;
  const std::vector<AudioDB::MusicItem>& items() const;

  AudioTab tab_ = AudioTab::Musics;
  int currentItem = 0;
  bool previewing_ = false;
};

}  // namespace kolvar
