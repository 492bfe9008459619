#pragma once

#include "engine/content/asset.h"
#include "engine/render/render_texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kolvar {

class Lighting;

/// Looks along its node's forward axis. Screen and viewport points count from the lower left
/// corner, in pixels and in shares of the viewport; their z is the distance ahead of the camera.
class Camera : public Component {
 public:
  enum class Clear { Sky, Color, Depth, Nothing };
  /// What a perspective camera keeps of its 16:9 picture on a screen of another shape.
  enum class Fit { Everything, Height, Width };

  struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.
  };

  float field_of_view = 60;  ///< Degrees from bottom to top.
  Fit fit = Fit::Everything;
  bool orthographic = false;
  float orthographic_size = 5;  ///< Half the view's height, in units.
  float near_clip = 0.3f;
  float far_clip = 500;
  Clear clear = Clear::Sky;
  Color background = kBlack;
  Vec4 viewport{0, 0, 1, 1};  ///< Left, bottom, width and height, as shares of the target.
  LayerMask layers;
  int order = 0;  ///< Higher is drawn later.
  bool main = false;
  bool above_interface = false;
  bool sort_by_depth = false;  ///< Sorts what is see-through along the view, not by distance.
  bool depth_texture = false;  ///< Gives screen effects `u_scene_depth`.
  Ref<Lighting> lighting;
  KOLVAR_FIELDS(field_of_view, fit, orthographic, orthographic_size, near_clip, far_clip, clear,
                background, viewport, layers, order, main, above_interface, sort_by_depth,
                depth_texture, Optional(lighting))

  std::shared_ptr<RenderTexture> target;  ///< None for the screen.
  Event<> before_render;
  Event<> after_render;

  /// The enabled camera last marked `main`, else the first that draws to the screen, else none.
  static Camera* Main();
  /// The enabled ones, in the order they were enabled.
  static const std::vector<Ref<Camera>>& All();

  /// Draws now, enabled or not.
  void Render();

  bool PaintsBackground() const { return clear == Clear::Sky || clear == Clear::Color; }
  PixelRect PixelViewport() const;
  /// Width over height.
  float Aspect() const;
  View GetView() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenRay(Vec2 pixel) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Half the width and height of what it sees at `distance`.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace kolvar
