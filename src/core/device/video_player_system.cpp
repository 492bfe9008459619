/*
 * Takes one film at a time from request to callback. PlayVideo readies the player and starts the
 * end timer, the prepare event starts playback and reveals the picture, and End, reached from the
 * timer or the skip button, stops the player and calls back. IsActive marks the time between, so a
 * further End does nothing.
 */
#include "core/device/video_player_system.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/platform/video_player.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace kolvar {

KOLVAR_COMPONENT(VideoPlayerSystem)
KOLVAR_COMPONENT(VideoTest)

namespace {
constexpr std::string_view kEndTimer = "VideoEnd";
}

void VideoPlayerSystem::OnCreate() {
  Instance = this;
  MyPlayer->SetEnabled(false);
  MyCameraObj->SetActive(false);
  // Subscribed once here rather than in PlayVideo, where each film would add another handler.
  MyPlayer->prepare_completed.Add(this, [this] {
    Log::Info("MyPlayer_prepareCompleted {}", MyPlayer->GetNode()->Name());
    MyPlayer->Play();
    RenderRawImage->sprite = Asset<Sprite>(MyPlayer->Picture());
    RenderRawImage->GetNode()->SetActive(true);
  });
  MyPlayer->frame_ready.Add(this, [this](int frame) {
    Log::Info("Frame Ready: {} , {}", MyPlayer->GetNode()->Name(), frame);
  });
}

void VideoPlayerSystem::PlayVideo(const Asset<VideoClip>& clip, bool skipable, Callback<> end) {
  _skipable = skipable;
  IsActive = true;
  RenderRawImage->GetNode()->SetActive(false);
  SkipObject->SetActive(false);
  onEnd = std::move(end);

  MyPlayer->clip = clip;
  MyPlayer->SetEnabled(true);
  MyCameraObj->SetActive(true);
  MyPlayer->audio_output = MyAudioSource;
  MyPlayer->Prepare();

  // Without this, the timer of a replaced film would end the new one: a 10-second film replaced
  // after 4 seconds would stop its successor 6 seconds in.
  CancelDelayed(kEndTimer);
  Delay(std::string(kEndTimer), clip ? clip->Length() : 0, [this] { End(); });
}

void VideoPlayerSystem::End() {
  if (!IsActive) return;
  IsActive = false;
  CancelDelayed(kEndTimer);
  MyPlayer->Stop();
  MyCameraObj->SetActive(false);
  MyPlayer->SetEnabled(false);
  // Called last, when the player is stopped and IsActive is false, so the caller may start another
  // film from it.
  CallOnce(onEnd);
}

void VideoPlayerSystem::OnClickSkipScreen() {
  if (!_skipable) return;
  Log::Info("OnClickSkipScreen");
  SkipObject->SetActive(true);
}

void VideoTest::OnFrame() {
  const Input& input = Input::Get();
  // A V typed into a text field must not start the film.
  if (!input.KeyPressed(Key::V) || input.WantsText() || !VideoPlayerSystem::Instance) return;
  VideoPlayerSystem::Instance->PlayVideo(Clip, true, [] {});
}

}  // namespace kolvar
