/*
 * Puts a frame together and keeps what drawing shares: the device, a pool of temporary targets,
 * the list of drawables and the queue of things to preload. A frame uploads what is queued, frees
 * idle targets, then draws the cameras that fill textures, the backdrop if it can be seen, the
 * cameras below the interface, the overlay and the cameras above it. The device is made on first
 * use through `device()`, so code that uses `device_` directly relies on that having been called
 * before.
 */
#include "engine/render/renderer.h"

#include "engine/render/batch_2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

// Two seconds at 60 frames a second.
constexpr int kIdleFramesBeforeFreeing = 120;

/// The cameras of a frame, in the three groups that the flat layers go between.
struct Lineup {
  std::vector<Ref<Camera>> to_textures, below_interface, above_interface;
  bool fills_screen = false;  ///< The first one below the interface paints every pixel.
};

Lineup LineUp(const PixelRect& screen) {
  std::vector<Ref<Camera>> cameras = Camera::All();
  // Stable, so cameras of equal order keep their places from one frame to the next as long as
  // `Camera::All` does.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->order; });
  Lineup lineup;
  for (Camera* camera : cameras) {
    if (camera->target) {
      lineup.to_textures.emplace_back(camera);
    } else if (camera->above_interface) {
      lineup.above_interface.emplace_back(camera);
    } else {
      // What this camera covers entirely need not be drawn. With orders 0, 1 and 2, where 1 fills
      // the screen, 0 is dropped. The flag stays true, because the first in the group can then
      // only be replaced by another that fills the screen.
      if (camera->PaintsBackground() && camera->PixelViewport() == screen) {
        lineup.below_interface.clear();
        lineup.fills_screen = true;
      }
      lineup.below_interface.emplace_back(camera);
    }
  }
  return lineup;
}

}  // namespace

Renderer& Renderer::Get() { return Service<Renderer>(); }

Renderer::Renderer() : list_(std::make_unique<DrawList>()) {
  World::On(Stage::Draw).Add(this, &Renderer::DrawFrame);
}

Renderer::~Renderer() = default;

void Renderer::UseWindowContext() {
  device_ = std::make_unique<Device>(Device::Context::Current);
  in_window_ = true;
}

Device& Renderer::device() {
  if (!device_) device_ = std::make_unique<Device>(Device::Context::Offscreen);
  return *device_;
}

Surface Renderer::ScreenSurface() {
  // Framebuffer 0 is the window's own in OpenGL.
  if (in_window_) return {0, {0, 0, Screen::Width(), Screen::Height()}};
  if (!screen_ || screen_->size() != Screen::Size()) {
    screen_ = RenderTexture::Create(Screen::Width(), Screen::Height());
  }
  return screen_->GetSurface(device());
}

void Renderer::DrawFrame() {
  device().ResetDrawCalls();
  UploadPreloaded();
  std::erase_if(pool_, [](Pooled& pooled) {
    // A count of 1 means that the pool alone holds it. One in use is not counted as idle, and the
    // target goes on its 121st idle frame unless `Temporary` resets the count by lending it again.
    return pooled.texture.use_count() == 1 && ++pooled.idle_frames > kIdleFramesBeforeFreeing;
  });

  const Surface screen = ScreenSurface();
  const Lineup lineup = LineUp(screen.area);
  const auto draw_all = [this](const std::vector<Ref<Camera>>& cameras) {
    for (Camera* camera : cameras) {
      // The cameras are held by `Ref` and tested at their turn, since one may have gone while
      // those before it were drawn.
      if (camera) RunProtected(*camera, [&] { Draw(*camera); });
    }
  };
  draw_all(lineup.to_textures);
  // Otherwise the first camera below the interface paints every pixel, and neither the clear nor
  // the backdrop would show.
  if (!lineup.fills_screen) {
    device_->SetSurface(screen);
    device_->Clear(kBlack, true);
    DrawFlat(backdrop);
  }
  draw_all(lineup.below_interface);
  DrawFlat(overlay);
  draw_all(lineup.above_interface);
}

void Renderer::DrawFlat(const Event<Batch2D&>& layer) {
  Batch2D batch(device(), ScreenSurface(), *flat_material_);
  layer.Raise(batch);
  // Flushed before returning, so that the layer lands beneath the cameras drawn after it.
  batch.Flush();
}

void Renderer::Finish() {
  if (device_) device_->Finish();
}

Picture Renderer::Capture() {
  // Also makes sure that there is a device for the read below.
  DrawFrame();
  const Surface screen = ScreenSurface();
  Picture picture(screen.area.size());
  device_->Read(screen, picture.pixels);
  // The alpha left on the screen is a by-product of blending, and would make holes in a saved
  // picture.
  for (Rgba8& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
  if (!Capture().WritePng(file)) throw std::runtime_error("cannot write " + file.string());
}

int Renderer::draw_calls() const { return device_ ? device_->draw_calls() : 0; }

void Renderer::Blit(const Texture* source, const Surface& destination, const Material* material,
                    int pass) {
  const Material& used = material ? *material : *copy_material_;
  for (int each = 0; each < used.shader->pass_count(); ++each) {
    // Passes are drawn in the shader's order. A material that writes depth replaces what is there
    // instead of blending with it.
    if (pass == each || pass == kAllPasses)
      Cover(source, destination, used, each, !used.WritesDepth());
  }
}

void Renderer::Blit(const Texture* source, const RenderTexture& destination,
                    const Material* material, int pass) {
  Blit(source, destination.GetSurface(device()), material, pass);
}

void Renderer::Cover(const Texture* source, const Surface& destination, const Material& material,
                     int pass, bool blend) {
  // A pass that cannot be used draws nothing. Outside a camera's effects there is no view, and one
  // made from the identity matrix takes its place.
  if (!material.Use(device(), effect_view_ ? *effect_view_ : View(Mat4(1)), source, pass)) return;
  device_->SetSurface(destination);
  device_->SetState({.blend = blend});
  device_->DrawCover();
}

std::shared_ptr<RenderTexture> Renderer::Temporary(int width, int height,
                                                   RenderTexture::Format format,
                                                   RenderTexture::Depth depth) {
  const Vec2 size = glm::max(glm::ivec2(width, height), 1);
  for (auto& [texture, idle_frames] : pool_) {
    // Someone else still holds a target whose count is above 1, so it must not be lent twice.
    if (texture.use_count() == 1 && texture->size() == size && texture->format() == format &&
        texture->depth() == depth) {
      idle_frames = 0;
      return texture;
    }
  }
  // The copy returned raises the count to 2, which marks the target as lent until the caller drops
  // it.
  return pool_.emplace_back(RenderTexture::Create(width, height, depth, format)).texture;
}

void Renderer::Add(Drawable& drawable) {
  // The age is given once, so a drawable that is removed and added again keeps its rank among the
  // others.
  if (drawable.age_ == 0) drawable.age_ = ++last_age_;
  drawable.place_ = drawables_.size();
  drawables_.push_back(&drawable);
}

// The last drawable moves into the gap, which takes the same time however long the list is but
// changes its order: A, B, C, D without B is A, D, C. Removing the last one just assigns it to
// itself. The drawable must be in the list, as its `place_` is trusted.
void Renderer::Remove(Drawable& drawable) {
  drawables_.back()->place_ = drawable.place_;
  drawables_[drawable.place_] = drawables_.back();
  drawables_.pop_back();
}

void Renderer::Preload(const std::shared_ptr<Texture>& texture) {
  // Held weakly, so waiting for the upload does not keep alive a texture that nobody wants any
  // more.
  if (preloading_) preloaded_.push_back(texture);
}

void Renderer::Preload(const std::shared_ptr<Material>& material) {
  if (!preloading_) return;
  materials_.push_back(material);
  rehearsal_due_ = true;
}

void Renderer::UploadPreloaded() {
  if (!preloading_) return;
  sprite_material_.Get();
  flat_material_.Get();
  std::vector<std::shared_ptr<Texture>> textures;
  // The queue is emptied before the loop, so each entry is handled once. Textures that have gone
  // since are passed over, and the strong pointers keep the rest alive through the upload.
  for (const auto& loaded : std::exchange(preloaded_, {})) {
    if (auto texture = loaded.lock()) textures.push_back(std::move(texture));
  }
  Texture::UploadAll(device(), textures);
}

}  // namespace kolvar
