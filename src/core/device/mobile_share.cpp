/*
 * Turns a stored picture or the drawn screen into PNG bytes and hands them to the phone's share
 * call. Both routes end in SharePng; a stored picture is answered before Share returns, while a
 * screenshot passes through a coroutine and is answered later.
 */
#include "core/device/mobile_share.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/platform/phone.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace kolvar {

KOLVAR_COMPONENT(MobileShare)

namespace {

bool SharePng(const std::string& png, const std::string& subject, const std::string& body) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
  return Phone::Get().SharePicture({bytes, png.size()}, subject, body).has_value();
}

}  // namespace

void MobileShare::Share(const Asset<Sprite>& image, const std::string& subject,
                        const std::string& body, Callback<bool> result) {
  const std::string file = "art/" + image.Name() + ".png";
  // The file test comes first, so a picture without a file is never read and counts as not shared.
  const bool shared = Content::HasFile(file) && SharePng(Content::ReadFile(file), subject, body);
  if (!shared) Log::Warning("The picture {} could not be shared", image.Name());
  if (result) result(shared);
}

void MobileShare::ShareScreenShot(const std::string& subject, const std::string& body,
                                  Callback<bool> result) {
  Run(TakeScreenShot(subject, body, std::move(result)));
}

// The strings are taken by value, because the coroutine goes on after the caller's own strings may
// be gone.
Sequence MobileShare::TakeScreenShot(std::string subject, std::string body, Callback<bool> result) {
  co_await EndOfFrame();
  Picture screen = Renderer::Get().Capture();
  // Encoded here because the picture is moved into the texture below and cannot be read
  // afterwards.
  const std::string png = screen.EncodePng();
  if (MM) {
    MM.Shared()->textures[Material::kMainTexture] =
        Asset<Texture>(Texture::Create(std::move(screen), {.mipmaps = true}));
  }
  const bool shared = SharePng(png, subject, body);
  if (result) result(shared);
}

}  // namespace kolvar
