/*
 * Four separate camera helpers that share no state. CameraRenderer puts the picture through a
 * material, and Defocus runs a planned chain of blits that blurs the picture, blurs a mask and
 * combines them with the sharp source. GrabTexture has a second camera draw the main view into a
 * texture just before the main camera renders. RenderTextureToSprite renders until its
 * after_render callback has turned one picture into a sprite.
 */
#include "core/render/camera_helpers.h"

#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/render/batch_2d.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kolvar {

KOLVAR_COMPONENT(CameraRenderer)
KOLVAR_COMPONENT(Defocus)
KOLVAR_COMPONENT(GrabTexture)
KOLVAR_COMPONENT(RenderTextureToSprite)

namespace {

constexpr const char* kDefocusShader = "Hidden/Defocus";
constexpr const char* kSecondaryCamera = "Secondary Camera";
// Pass indexes handed to Blit, so they must match the order of the passes in the shader.
constexpr int kBlurPass = 0;
constexpr int kCompositePass = 1;
constexpr int kMaskPass = 2;

}  // namespace

Material& CameraRenderer::Own() {
  // Copied on first use so that changes to it do not reach the assigned material. A material
  // assigned later is not picked up.
  if (!own_) own_ = ImageEffectMaterial->Copy();
  return *own_;
}

void CameraRenderer::Apply(const std::shared_ptr<RenderTexture>& source,
                           const Surface& destination) {
  Renderer::Get().Blit(source.get(), destination, &Own());
}

void Defocus::OnEnable() {
  // Made once and kept when the effect is switched off and on. If the shader is missing it stays
  // null, and the next enabling looks again.
  if (material_) return;
  if (!Shader::Exists(kDefocusShader)) {
    Log::Warning("#ERROR# {} Shader not found", kDefocusShader);
    return;
  }
  material_ = Material::Create(Asset<Shader>(kDefocusShader));
}

void Defocus::OnStart() {
  if (Camera* camera = GetNode()->Get<Camera>(); camera && !camera->depth_texture) {
    camera->depth_texture = true;
  }
}

glm::ivec2 Defocus::WorkingSize() const {
  // A Downsampling below 1 counts as 1. At 1920 by 1080 a value of 4 gives 480 by 270, and neither
  // side falls below one pixel.
  const int shrink = std::max(Downsampling, 1);
  return {std::max(ScreenX / shrink, 1), std::max(ScreenY / shrink, 1)};
}

// Lists the blits in drawing order, 4 * Iterations + 3 of them: 11 for two rounds, and 3 when
// there are none. Apply must have set ScreenX and ScreenY first, as the offsets are divided by
// them.
std::vector<Defocus::Blit> Defocus::Plan() const {
  const float x = 1.f / static_cast<float>(ScreenX), y = 1.f / static_cast<float>(ScreenY);
  std::vector<Blit> plan{{kBlurPass, Blit::Into::Colour, {x, y, 0, 0}}};
  // The last round reaches one step further than the others.
  for (int i = 1; i <= Iterations; ++i) {
    // Whole-number division: with three rounds it gives 0, 0 and 1.
    const int last = i / Iterations;  // 1 in the last round only
    const float b = _Blur + static_cast<float>(last);
    // With _Blur at 2, a colour round reaches 2 * 2 = 4 source pixels and the last one 3 * 2 = 6,
    // first down and then across.
    plan.push_back({kBlurPass, Blit::Into::Colour, {0, b * y * _Blur, 0, 0}});
    plan.push_back({kBlurPass, Blit::Into::Colour, {b * x * _Blur, 0, 0, 0}});
  }
  const Vec4 last = plan.back().offset;
  // Takes over the offset of the last colour blit, just as the composite below takes that of the
  // last mask blit.
  plan.push_back({kMaskPass, Blit::Into::Mask, last});
  for (int i = 1; i <= Iterations; ++i) {
    const int last = i / Iterations;
    const float e = _EdgeSpread + static_cast<float>(last);
    plan.push_back({kBlurPass, Blit::Into::Mask, {0, e * y, 0, 0}});
    plan.push_back({kBlurPass, Blit::Into::Mask, {e * x, 0, 0, 0}});
  }
  plan.push_back({kCompositePass, Blit::Into::Screen, plan.back().offset});
  return plan;
}

void Defocus::Apply(const std::shared_ptr<RenderTexture>& source, const Surface& destination) {
  Renderer& renderer = Renderer::Get();
  // Without its shader the picture goes through untouched, rather than not at all.
  if (!material_) return renderer.Blit(source.get(), destination);

  // Set before WorkingSize and Plan are called, since both read them.
  ScreenX = source->width();
  ScreenY = source->height();
  Material& material = *material_;
  material.floats["_EdgeSpread"] = _EdgeSpread;
  material.floats["_Blur"] = _Blur;
  const glm::ivec2 size = WorkingSize();

  // The chain starts from the full-size source. Each later blit reads the result of the one before
  // it, colour and mask apart, and its own result then takes that one's place.
  std::shared_ptr<RenderTexture> colour = source, mask;
  for (const Blit& blit : Plan()) {
    material.vectors["_Offset"] = blit.offset;
    if (blit.into == Blit::Into::Screen) {
      material.textures["_BlurTex"] = Asset<Texture>(colour);
      material.textures["_zBlurred"] = Asset<Texture>(mask);
      renderer.Blit(source.get(), destination, &material, blit.pass);
      break;
    }
    const bool is_mask = blit.into == Blit::Into::Mask;
    auto next = renderer.Temporary(size.x, size.y,
                                   is_mask ? RenderTexture::Format::FloatRed : source->format());
    // The mask pass has no picture to read, because no mask exists yet; the mask blurs after it
    // read the mask.
    const Texture* from = is_mask ? (blit.pass == kMaskPass ? nullptr : mask.get()) : colour.get();
    renderer.Blit(from, *next, &material, blit.pass);
    (is_mask ? mask : colour) = std::move(next);
  }
  // The pool has them back.
  material.textures.erase("_BlurTex");
  // The material outlives this call, so it must not go on naming temporaries that later blits may
  // reuse.
  material.textures.erase("_zBlurred");
}

void GrabTexture::OnEnable() {
  MainCamera = Camera::Main();
  Node* secondary = World::FindNode(kSecondaryCamera);
  if (!secondary) secondary = Node::Create(kSecondaryCamera);
  secondary_ = secondary;
  Camera* camera = secondary->GetOrAdd<Camera>();
  camera->SetEnabled(false);  // It draws only when asked.
  // Hooked in ahead of the main camera's own drawing, so that materials using the texture get this
  // frame's view.
  if (MainCamera) MainCamera->before_render.Add(this, [this] { Grab(); });
  Renderer::Get().overlay.Add(this, &GrabTexture::DrawOverlay);
}

// Undoes OnEnable. The callbacks hold `this` and have to go with it; dropping the texture makes
// the next Grab create a new one.
void GrabTexture::OnDisable() {
  if (MainCamera) MainCamera->before_render.Remove(this);
  Renderer::Get().overlay.Remove(this);
  if (secondary_) secondary_->Destroy();
  _SceneColor.reset();
}

void GrabTexture::Grab() {
  const int shrink = std::max(Downsampling, 1);
  RTT_size = Vec2(Screen::Width() / shrink, Screen::Height() / shrink);
  // Made again when the screen or Downsampling changes the size. A new TextureFormat alone waits
  // for the next such change.
  if (!_SceneColor || RTT_size != PreviousTextureSize) {
    _SceneColor = RenderTexture::Create(static_cast<int>(RTT_size.x), static_cast<int>(RTT_size.y),
                                        RenderTexture::Depth::Buffer, TextureFormat);
    PreviousTextureSize = RTT_size;
  }
  // The view is copied on each grab so that the second camera follows the main one, but it draws
  // the layers chosen here.
  if (MainCamera && secondary_) {
    Camera& camera = *secondary_->Get<Camera>();
    const Camera& main = *MainCamera;
    camera.clear = main.clear;
    camera.background = main.background;
    secondary_->SetRotation(main.GetNode()->Rotation());
    secondary_->SetPosition(main.GetNode()->Position());
    camera.field_of_view = main.field_of_view;
    camera.near_clip = main.near_clip;
    camera.far_clip = main.far_clip;
    camera.layers = Layer;
    camera.target = _SceneColor;
    camera.Render();
  }
  if (Drawable* drawable = GetNode()->Get<Drawable>()) {
    // This is the shared material, so other drawables that use it see the texture too. Setting it
    // on each grab also replaces a texture dropped after a resize.
    const std::shared_ptr<Material>& material = drawable->SharedMaterial().Shared();
    for (const char* channel : {"_R", "_G", "_B"}) {
      material->textures[channel] = Asset<Texture>(_SceneColor);
    }
  }
}

void GrabTexture::DrawOverlay(Batch2D& batch) {
  if (!_SceneColor || !ShowRTT) return;
  AspectRatio = RTT_size.x / std::max(RTT_size.y, 1.f);
  const Vec2 screen = Screen::Size();
  Scale = RTTSliderValue * screen;
  // Laid out from the top left corner, as the overlay has always been.
  const auto from_top = [&](Vec2 corner, Vec2 size) {
    // Flips y, since the overlay counts up from the bottom. On a screen 1080 high, the track at 80
    // with height 30 runs from 970 to 1000.
    return ScreenRect{{corner.x, screen.y - corner.y - size.y},
                      {corner.x + size.x, screen.y - corner.y}};
  };
  batch.AddRect(_SceneColor.get(), from_top({10, 100}, Scale), kWhite);

  constexpr float kSliderMax = 0.5f;
  const ScreenRect track = from_top({10, 80}, {100, 30});
  const Input& input = Input::Get();
  const Vec2 pointer = input.PointerPosition();
  if (input.PointerHeld() && pointer.x >= track.min.x && pointer.x <= track.max.x &&
      pointer.y >= track.min.y && pointer.y <= track.max.y) {
    // A pointer at x = 60 is halfway along the track from 10 to 110 and gives 0.25. The preview
    // above is already laid out, so it takes the new size at the next draw.
    RTTSliderValue = (pointer.x - track.min.x) / (track.max.x - track.min.x) * kSliderMax;
  }
  const float middle = (track.min.y + track.max.y) / 2;
  batch.AddRect(nullptr, {{track.min.x, middle - 3}, {track.max.x, middle + 3}}, kBlack);
  // The reverse of the sum above: 0.25 puts the knob back at x = 60.
  const float knob = track.min.x + RTTSliderValue / kSliderMax * (track.max.x - track.min.x);
  batch.AddRect(nullptr, {{knob - 6, track.min.y}, {knob + 6, track.max.y}}, kWhite);
}

void RenderTextureToSprite::OnStart() {
  pending_ = RenderTexture::Create(ImageSizeX, ImageSizeY, RenderTexture::Depth::Buffer);
  Camera3D->target = pending_;
  // Added after pending_ is set and before the first Render, so that this very render can deliver
  // the picture.
  Camera3D->after_render.Add(this, [this] { TakePicture(); });
  Camera3D->Render();
}

void RenderTextureToSprite::OnFrame() {
  // Tries again each frame until TakePicture has cleared pending_.
  if (pending_) Camera3D->Render();
}

// Asks for a fresh picture; the next OnFrame renders it, and the callback added in OnStart
// collects it.
void RenderTextureToSprite::SetTarget(const Ref<Node>& /*target*/) {
  pending_ = RenderTexture::Create(ImageSizeX, ImageSizeY, RenderTexture::Depth::Buffer);
  Camera3D->target = pending_;
}

void RenderTextureToSprite::TakePicture() {
  // The camera may render with no picture asked for, and then there is nothing to read.
  if (!pending_) return;
  // Read out before the target is let go, as the sprite is built from these pixels and not from
  // the render texture.
  Picture picture = pending_->Read();
  Camera3D->target = nullptr;
  pending_.reset();
  Result = Sprite::Create(Asset<Texture>(Texture::Create(std::move(picture))), Vec2(0));
  TargetImage->sprite = Asset<Sprite>(Result);
}

}  // namespace kolvar
