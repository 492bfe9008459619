/*
 * Plays the title card's sound, then loads `NextScene` directly, with no black page, when the card
 * ends.
 */
#include "core/boot/splash_scene.h"

#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"

namespace kolvar {

KOLVAR_COMPONENT(SplashScene)

void SplashScene::PlayAudio() { MyAudioSource->Play(); }

void SplashScene::OnEnd() { SceneLoader::Load(NextScene); }

}  // namespace kolvar
