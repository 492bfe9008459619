/*
 * Maps a content name to an .ogg file under sounds/ and opens that file once for its length,
 * leaving the samples to the voices that play it.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/sound_decoder.h"
#include "engine/content/content.h"

namespace kolvar {
namespace {

std::string PathOf(const std::string& name) { return "sounds/" + name + ".ogg"; }

}  // namespace

bool SoundClip::Exists(const std::string& name) { return Content::HasFile(PathOf(name)); }

std::shared_ptr<SoundClip> SoundClip::Load(const std::string& name) {
  return std::make_shared<SoundClip>(Content::Root() / PathOf(name), name);
}

// file_ is declared before length_, so the decoder sees the path already moved in.
SoundClip::SoundClip(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)), length_(SoundDecoder(file_).Seconds()) {}

}  // namespace kolvar
