/*
 * Plays one baked film through the decoder alone and then through the booted player, checking what
 * is seen and when the caller hears that it is over. The player system drives the same clip from
 * stepped frames, so the timings are game time. The last test launches a whole scene and hands it
 * to a play script.
 */
#include "core/device/video_player_system.h"

#include "engine/audio/sound_clip.h"
#include "engine/content/content.h"
#include "engine/platform/video_clip.h"
#include "engine/platform/video_player.h"
#include "engine/ui/image.h"
#include "support/core_test.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

TEST(VideoClip, DecodesTheBakedFilmAndItsSound) {
  const World world;
  const auto clip = VideoClip::Load("taxi_ride");
  EXPECT_EQ(clip->Size(), glm::ivec2(640, 360));
  EXPECT_FLOAT_EQ(clip->FramesPerSecond(), 24);
  // Six seconds at 24 frames a second make 144 frames, which is why the sound should last about 6.
  EXPECT_EQ(clip->FrameCount(), 144);
  ASSERT_TRUE(clip->Sound());
  EXPECT_NEAR(clip->Sound()->Length(), 6, 0.1);

  VideoDecoder decoder(clip);
  Picture picture;
  int frames = 0;
  while (decoder.Next(picture)) ++frames;
  EXPECT_EQ(frames, 144);
  // Frames count from 0, so the last of 144 is 143, and it stays current after Next has returned
  // false.
  EXPECT_EQ(decoder.Frame(), 143);
  // The last frame: sky at the top, asphalt at the bottom, both in the palette's colours.
  const Rgba8 sky = picture.at(320, 350), road = picture.at(320, 20);
  EXPECT_GT(sky.b, 200);
  EXPECT_LT(sky.r, 120);
  EXPECT_NEAR(road.r, 0x58, 12);
  EXPECT_NEAR(road.b, 0x63, 12);
}

TEST(VideoClip, RefusesAFileWithoutAFilm) {
  const World world;
  EXPECT_THROW(VideoClip(Content::Root() / "sounds/wallet/coins.ogg"), DataError);
}

class VideoPlayerSystemTest : public CoreTest {
 protected:
  void SetUp() override { Boot(); }
  VideoPlayerSystem& Films() { return *VideoPlayerSystem::Instance; }
  bool PictureShown() { return Films().RenderRawImage->GetNode()->IsActive(); }
  const Asset<VideoClip> film_{"taxi_ride"};
};

TEST_F(VideoPlayerSystemTest, AFilmThatMayNotBeSkippedEndsWithItsLength) {
  int ended = 0;
  Films().PlayVideo(film_, false, [&] { ++ended; });
  EXPECT_FALSE(PictureShown());
  Step(2);
  EXPECT_TRUE(PictureShown());
  EXPECT_TRUE(Films().MyPlayer->IsPlaying());
  // With skipping refused, a click on the screen must leave the skip button hidden.
  Films().OnClickSkipScreen();
  EXPECT_FALSE(Films().SkipObject->IsActive());
  // Two frames and 5.8 seconds stay short of the film's 6; the next 0.3 goes past it.
  StepSeconds(5.8f);
  EXPECT_EQ(ended, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Films().MyCameraObj->IsActive());
  // Ending a film that is already over must not call the caller back again.
  Films().End();
  EXPECT_EQ(ended, 1);
}

TEST_F(VideoPlayerSystemTest, ASkippedFilmEndsOnceAndANewOneReplacesTheCaller) {
  int first = 0, second = 0;
  Films().PlayVideo(film_, true, [&] { ++first; });
  StepSeconds(1);
  Films().PlayVideo(film_, true, [&] { ++second; });
  StepSeconds(1);
  Films().OnClickSkipScreen();
  EXPECT_TRUE(Films().SkipObject->IsActive());
  Films().OnClickSkipButton();
  // Seven seconds outlast the film, so a second end at its natural length would show here.
  StepSeconds(7);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(VideoPlayerSystemTest, ThePlayerShowsPicturesOnGameTime) {
  std::vector<int> frames;
  Films().MyPlayer->frame_ready.Add(&Films(), [&](int frame) { frames.push_back(frame); });
  Films().PlayVideo(film_, false, nullptr);
  StepSeconds(1.02f);
  ASSERT_FALSE(frames.empty());
  // 1.02 seconds at 24 frames a second is 24.48, so frame 24 is due, give or take one.
  EXPECT_NEAR(frames.back(), 24, 1);
  Time::SetScale(0);
  // The count is compared, not the frame number, so showing the same frame again while time stands
  // still would fail too.
  const size_t shown = frames.size();
  StepSeconds(1);
  EXPECT_EQ(frames.size(), shown);
  Time::SetScale(1);
}

class ServicesLabTest : public GameTest {};

TEST_F(ServicesLabTest, EveryServiceAnswersThroughItsButton) {
  Launch("ServicesLab");
  Play("include online/_services_lab.play");
}

}  // namespace
}  // namespace kolvar
