// One camera's picture: its scene, its sky and its screen effects.

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_effect.h"

namespace kolvar {
namespace {

// The pointers are borrowed from the node's components and stay in component order, which is how
// DrawThroughTexture knows its last effect.
std::vector<ScreenEffect*> EffectsOf(const Camera& camera) {
  std::vector<ScreenEffect*> effects;
  for (const auto& component : camera.GetNode()->Components()) {
    auto* effect = dynamic_cast<ScreenEffect*>(component.get());
    if (effect && effect->IsLive()) effects.push_back(effect);
  }
  return effects;
}

}  // namespace

void Renderer::Draw(Camera& camera) {
  camera.before_render.Raise();
  // Read after before_render is raised, so a change a listener makes to the camera still counts.
  // An empty area returns without raising after_render.
  const PixelRect area = camera.PixelViewport();
  if (area.empty()) return;
  const Surface whole = camera.target ? camera.target->GetSurface(device()) : ScreenSurface();
  const Surface destination{whole.framebuffer, area};
  // The detour through a texture supplies the depth buffer that such a target does not have.
  const bool lacks_depth = camera.target && camera.target->depth() == RenderTexture::Depth::None;
  const bool smooths = multisampling_ && camera.PaintsBackground();
  if (lacks_depth || smooths || !EffectsOf(camera).empty()) {
    DrawThroughTexture(camera, camera.GetView(), destination);
  } else {
    DrawScene(camera, camera.GetView(), destination);
  }
  camera.after_render.Raise();
}

// The view is taken by value because scene_depth is set on it for the effects, and the caller's
// view must not change.
void Renderer::DrawThroughTexture(const Camera& camera, View view, const Surface& destination) {
  const glm::ivec2 size = destination.area.size();
  const auto scene =
      Temporary(size.x, size.y, RenderTexture::Format::Color, RenderTexture::Depth::Buffer);
  const Surface scene_surface = scene->GetSurface(device());
  // A camera that paints no background is laid over what is there, effects and all.
  const bool lays_over = !camera.PaintsBackground();
  // DrawScene clears colour only for Clear::Color, so without this the texture's earlier contents
  // could be laid over the destination too.
  if (lays_over) {
    device_->SetSurface(scene_surface);
    device_->Clear(kClear, true);
  }
  // With depth_texture set, effects read the depth of this very texture, so the scene is drawn
  // straight into it and not by way of the samples.
  if (multisampling_ && !lays_over && !camera.depth_texture) {
    const Surface samples = samples_.GetSurface(*device_, size);
    DrawScene(camera, view, samples);
    device_->Copy(samples, scene_surface);
  } else {
    DrawScene(camera, view, scene_surface);
  }

  if (camera.depth_texture) view.scene_depth = scene->depth_name();
  // The pointer refers to a local, so the outer value has to be put back before this method
  // returns.
  const View* const outer_view = std::exchange(effect_view_, &view);
  const std::vector<ScreenEffect*> effects = EffectsOf(camera);
  std::shared_ptr<RenderTexture> picture = scene;
  // Each effect reads the picture the one before it wrote. With effects A, B and C and a painted
  // background, A and B write to temporaries and C writes straight to the destination, which
  // leaves picture null and nothing to copy. When laying over, C gets a temporary as well, and
  // Cover puts that on the destination.
  for (ScreenEffect* effect : effects) {
    const bool finishes = effect == effects.back() && !lays_over;
    const auto next = finishes ? nullptr : Temporary(size.x, size.y);
    RunProtected(*effect,
                 [&] { effect->Apply(picture, next ? next->GetSurface(*device_) : destination); });
    picture = next;
  }
  effect_view_ = outer_view;

  if (lays_over) {
    Cover(picture.get(), destination, *copy_material_, 0, true);
  } else if (picture) {
    device_->Copy(picture->GetSurface(*device_), destination);
  }
  // Later cameras must not be hidden by depths that this one never wrote over.
  device_->SetSurface(destination);
  if (!lays_over) device_->Clear(std::nullopt, true);
}

void Renderer::DrawScene(const Camera& camera, const View& view, const Surface& surface) {
  list_->Begin(view);
  for (const Drawable* drawable : drawables_) {
    if (camera.layers.Contains(drawable->GetNode()->Layer())) drawable->Collect(*list_);
  }
  // The rehearsal adds to the list being filled, so it has to come after Begin and before Draw.
  // The target is tested first, so a camera that draws to a texture leaves the rehearsal due.
  if (!camera.target && std::exchange(rehearsal_due_, false)) Rehearse();
  device().SetSurface(surface);
  if (camera.clear == Camera::Clear::Color) {
    device_->Clear(camera.background, true);
  } else if (camera.clear != Camera::Clear::Nothing) {
    // Clears depth alone. For Clear::Sky the colour comes from DrawSky, which the list calls back
    // during Draw.
    device_->Clear(std::nullopt, true);
  }
  list_->Draw(*device_, [&] {
    if (camera.clear == Camera::Clear::Sky) DrawSky(view);
  });
}

// Drivers compile a shader at its first draw call. A quad of no size makes that happen right after
// a load, and not when the first spark flies.
void Renderer::Rehearse() {
  // Dropping expired entries first means that lock() below yields a material. Only the raw pointer
  // is kept, so the material's other owners must hold it until the list is drawn.
  std::erase_if(materials_, [](const auto& material) { return material.expired(); });
  for (const auto& loaded : materials_) {
    const Material* material = loaded.lock().get();
    const auto add = [&](const Texture* texture) {
      list_->Open({material, texture}, Vec3(0));
      list_->AddQuad({}, {}, {}, {});
    };
    add(nullptr);
    if (!material->two_sided || material->GetTexture(Material::kMainTexture)) continue;
    for (const auto& texture : stand_ins_) add(texture.get());
  }
}

// Drawn at the far plane after everything solid, so that it costs only the pixels it shows in.
void Renderer::DrawSky(const View& view) {
  if (!sky_material_->Use(*device_, view, nullptr)) return;
  const Rgba8 low = Rgba8::From(view.atmosphere.sky_horizon);
  const Rgba8 high = Rgba8::From(view.atmosphere.sky_top);
  // Turns a height of 0 to 1 into clip space of -1 to 1, so 0.25 becomes -0.5.
  const float horizon = 2 * Clamp01(view.atmosphere.horizon_height) - 1;
  const Vertex corners[] = {{{-1, -1, 1}, {}, low},      {{1, -1, 1}, {}, low},
                            {{-1, horizon, 1}, {}, low}, {{1, horizon, 1}, {}, low},
                            {{-1, 1, 1}, {}, high},      {{1, 1, 1}, {}, high}};
  // The first two triangles fill the band below the horizon in one colour; the other two blend
  // from that colour up to the top one.
  const uint32_t indices[] = {0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3};
  device_->SetState({.depth_test = true});
  device_->Draw(corners, indices);
}

}  // namespace kolvar
