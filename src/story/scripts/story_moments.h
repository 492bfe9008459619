#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "story/street/story_additive.h"
#include "story/street/story_dressing.h"

namespace kolvar {

class SoundSource;
class VideoClip;

namespace Conversation {
class ConversationData;
}

/// The hospital's door in the street: Niloofar may be met there once, and it opens the hospital.
class Story_HospitalCheck : public Component {
 public:
  std::string StartEvent;
  std::string EndEvent;
  Ref<Node> NiloofarTalkObj;
  Asset<Conversation::ConversationData> NiloofarCon;
  std::string HospitalScene;

  Saved<bool> TalkToNiloofar{"StroyHTalkToNiloofar"};

  void OnNiloofarConClick();
  void OnEndGame();

  KOLVAR_FIELDS(StartEvent, EndEvent, NiloofarTalkObj, NiloofarCon, HospitalScene)
  KOLVAR_OPERATIONS(OnNiloofarConClick, OnEndGame)

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Check();
};

/// The root of a place visited from the street: it plays the conversations of the story's current
/// moment there, then closes, raising that moment's end and moving the story on where it should.
class Story_Hospital : public StoryAdditive::AdditiveBase {
 public:
  struct Job {
    std::string StartEvent;
    std::string EndEvent;
    std::vector<Asset<Conversation::ConversationData>> Datas;  ///< Played in order.
    bool ReachCheckPoint = false;

    KOLVAR_FIELDS(StartEvent, EndEvent, Datas, ReachCheckPoint)
  };

  Story_AmbientSfx::OtherType AmbientType = Story_AmbientSfx::OtherType::Hospital;
  std::vector<Job> Jobs;

  void Init() override;
  void EndAdditive(bool is_done) override;
  void doThisJob(int index);

  void CheckContent() override;

  KOLVAR_FIELDS(AmbientType, Jobs)
  KOLVAR_OPERATIONS(doThisJob)

 private:
  void PlayCurrent();
  void EndJob();

  int job_ = -1;
  int conversation_ = 0;
};

/// The end of episode two: back to the menu, with a word about what comes next.
class Story_E2_Ending : public Component {
 public:
  void OnEndGame();

  KOLVAR_OPERATIONS(OnEndGame)
};

/// The film of episode three: the drive to Niloofar's door. Its end puts Babak there and moves
/// the story on.
class Story_E3_55 : public Component {
 public:
  Asset<VideoClip> Clip;
  Ref<Node> Player;
  Vec3 PlayerEndPosition{0};
  std::string EndEvent;

  void PlayCutscene();

  KOLVAR_FIELDS(Clip, Player, PlayerEndPosition, EndEvent)
  KOLVAR_OPERATIONS(PlayCutscene)

 private:
  void OnFilmEnd();
};

/// The end of the story: the closing screen with its song, and then the menu's stories page.
class Story_E3_Ending : public Component {
 public:
  Ref<Node> EndCanvas;
  Ref<SoundSource> Music;

  void OnEndStory();

  KOLVAR_FIELDS(EndCanvas, Music)
  KOLVAR_OPERATIONS(OnEndStory)

 private:
  void OnStart() override;
};

}  // namespace kolvar
