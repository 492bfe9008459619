/*
 * Plays queued voice lines one at a time through one player. The playing line stays at the head of
 * the queue. Once the player falls quiet, the frame update removes it and PlayNext skips ahead to
 * a line that still has an owner, a take and time left.
 */
#include "run/input/audio_manager.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(AudioManager)

void AudioManager::Play(const Object* owner, AudioPart& part, bool instant) {
  part.AddTime = Time::Now();
  if (instant) {
    Player->Stop();
    PlayList.clear();
    CurrentPlayerState = PlayerState::Stop;
  }
  PlayList.push_back({&part, owner});
  PlayNext();
}

void AudioManager::PlayNext() {
  if (Player->IsPlaying()) return;
  CurrentPlayerState = PlayerState::Stop;
  Player->Stop();
  while (!PlayList.empty()) {
    const Entry& head = PlayList.front();
    AudioPart* part = head.owner ? head.part : nullptr;
    // Queued at 10 with a MaxWait of 5, a part is stale after 15. kForever is tested apart, since
    // its -1 would end the wait at once.
    const bool fresh = part && (part->MaxWait == AudioPart::kForever ||
                                part->AddTime + part->MaxWait >= Time::Now());
    if (!part || part->Clip.empty() || !fresh) {
      PlayList.pop_front();
      continue;
    }
    int pick = 0;
    if (part->Clip.size() > 1) {
      // With a single take this would never end, hence the size test.
      do {
        pick = Random::Index(part->Clip);
      } while (pick == part->LastClip);
    }
    part->LastClip = pick;
    Player->PlayClip(part->Clip[pick]);
    CurrentPlayerState = PlayerState::Play;
    return;
  }
}

void AudioManager::OnFrame() {
  if (CurrentPlayerState != PlayerState::Play || Player->IsPlaying()) return;
  CurrentPlayerState = PlayerState::Stop;
  if (!PlayList.empty()) PlayList.pop_front();
  PlayNext();
}

void AudioManager::OnDisable() {
  if (Instance == this) Instance = nullptr;
  PlayList.clear();
}

}  // namespace kolvar
