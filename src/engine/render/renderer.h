#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/event.h"

namespace kolvar {

class Batch2D;
class Camera;
class Drawable;
class DrawList;
struct View;

/// Draws the world's frames. It makes a graphics context only when something is first drawn.
class Renderer : public Object {
 public:
  static constexpr int kAllPasses = -1;

  static Renderer& Get();

  Renderer();
  ~Renderer() override;

  /// Draws to the window whose OpenGL ES 3 context is current, instead of to memory. Call it
  /// before anything is drawn; the context must outlive the world.
  void UseWindowContext();
  /// Readies pictures and shaders as they are loaded rather than when first seen: for when every
  /// frame is drawn.
  void SetPreloading(bool on) { preloading_ = on; }
  /// Four samples to a pixel for what cameras see.
  void SetMultisampling(bool on) { multisampling_ = on; }
  bool multisampling() const { return multisampling_; }

  /// Cameras in their order, the overlay, then cameras above the interface. `World::Step(true)`
  /// calls it.
  void DrawFrame();
  void Draw(Camera& camera);
  /// Waits until the device has drawn all that it was given.
  void Finish();
  /// Draws a frame and reads it back.
  Picture Capture();
  /// Throws when the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& file);
  /// Since the start of the last frame drawn.
  int draw_calls() const;

  Event<Batch2D&> backdrop;  ///< Before the cameras, for those that do not clear it away.
  Event<Batch2D&> overlay;   ///< After the cameras: the interface.

  // For screen effects.

  /// Covers `destination` with `source`, through `material` when one is given.
  void Blit(const Texture* source, const Surface& destination, const Material* material = nullptr,
            int pass = kAllPasses);
  void Blit(const Texture* source, const RenderTexture& destination,
            const Material* material = nullptr, int pass = kAllPasses);
  /// From a pool, to which it returns when the last holder lets go. Its pixels are undefined.
  std::shared_ptr<RenderTexture> Temporary(
      int width, int height, RenderTexture::Format format = RenderTexture::Format::Color,
      RenderTexture::Depth depth = RenderTexture::Depth::None);

  // For the rest of the engine.

  Device& device();
  bool has_device() const { return device_ != nullptr; }
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  void Preload(const std::shared_ptr<Texture>& texture);
  void Preload(const std::shared_ptr<Material>& material);
  const Asset<Material>& sprite_material() const { return sprite_material_; }

 private:
  struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    int idle_frames = 0;
  };

  Surface ScreenSurface();
  void UploadPreloaded();
  void DrawFlat(const Event<Batch2D&>& layer);
  void DrawThroughTexture(const Camera& camera, View view, const Surface& destination);
  void DrawScene(const Camera& camera, const View& view, const Surface& surface);
  void Rehearse();
  void DrawSky(const View& view);
  void Cover(const Texture* source, const Surface& destination, const Material& material, int pass,
             bool blend);

  std::unique_ptr<Device> device_;
  bool in_window_ = false;
  bool preloading_ = false;
  bool multisampling_ = false;
  std::shared_ptr<RenderTexture> screen_;  ///< Stands in for a window.
  MultisampleTarget samples_;
  std::vector<Pooled> pool_;
  std::vector<std::weak_ptr<Texture>> preloaded_;
  std::vector<std::weak_ptr<Material>> materials_;  ///< All that were loaded while preloading.
  bool rehearsal_due_ = false;
  std::vector<Drawable*> drawables_;
  uint32_t last_age_ = 0;
  std::unique_ptr<DrawList> list_;
  const View* effect_view_ = nullptr;  ///< While a camera's effects run.

  /// Stand-ins for any sprite. A driver may compile apart for sides that are powers of two.
  std::array<std::shared_ptr<Texture>, 2> stand_ins_ = {Texture::Create(2, 2, {.mipmaps = true}),
                                                        Texture::Create(3, 3, {.mipmaps = true})};
  Asset<Material> sprite_material_{"sprite"};
  Asset<Material> flat_material_{"flat"};
  std::shared_ptr<Material> sky_material_ = Material::Create(Asset<Shader>("sky"));
  std::shared_ptr<Material> copy_material_ = Material::Create(Asset<Shader>("copy"));
};

}  // namespace kolvar
