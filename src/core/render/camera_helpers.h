#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/layers.h"

namespace kolvar {

class Batch2D;
class Camera;
class Image;
class Material;
class Sprite;

/// Passes its camera's picture through a material, every pass of it: the weather's lens.
class CameraRenderer : public ScreenEffect {
 public:
  Asset<Material> ImageEffectMaterial;

  /// This lens's own copy of the material, which the weather sets without touching the asset.
  Material& Own();
  void Apply(const std::shared_ptr<RenderTexture>& source, const Surface& destination) override;

  KOLVAR_FIELDS(ImageEffectMaterial)
  KOLVAR_OPERATIONS(SetEnabled)

 private:
  std::shared_ptr<Material> own_;
};

/// Blurs what is far from its camera, by the camera's depth.
class Defocus : public ScreenEffect {
 public:
  /// One blit of the effect, in the order they are made.
  struct Blit {
    enum class Into { Colour, Mask, Screen };
    int pass = 0;
    Into into = Into::Colour;
    Vec4 offset{0};  ///< "_Offset" for it.
  };

  int Iterations = 4;
  int Downsampling = 4;
  float _EdgeSpread = 1;
  float _Blur = 1;
  int ScreenX = 1280;  ///< The last picture's size.
  int ScreenY = 720;

  /// What a picture of the given size takes, and how small the working pictures are.
  std::vector<Blit> Plan() const;
  glm::ivec2 WorkingSize() const;

  void Apply(const std::shared_ptr<RenderTexture>& source, const Surface& destination) override;

  KOLVAR_FIELDS(Iterations, Downsampling, _EdgeSpread, _Blur)
  KOLVAR_OPERATIONS(SetEnabled)

 private:
  void OnEnable() override;
  void OnStart() override;

  std::shared_ptr<Material> material_;  ///< None when the shader is missing.
};

/// Copies the scene behind its object, through a second camera, into the object's material as
/// "_R", "_G" and "_B", each time the main camera is about to draw.
class GrabTexture : public Component {
 public:
  Ref<Camera> MainCamera;  ///< The scene's main camera, found when enabled.
  LayerMask Layer;
  RenderTexture::Format TextureFormat = RenderTexture::Format::FloatColor;
  bool ShowRTT = false;  ///< Draws the copy in a corner, with a slider for its size.
  int Downsampling = 1;
  Vec2 RTT_size{128, 128};
  Vec2 PreviousTextureSize{1, 1};
  float RTTSliderValue = 0.3f;
  float AspectRatio = 1;
  Vec2 Scale{0};

  std::shared_ptr<RenderTexture> _SceneColor;

  KOLVAR_FIELDS(Layer, TextureFormat, ShowRTT, Downsampling, RTTSliderValue)

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Grab();
  void DrawOverlay(Batch2D& batch);

  Ref<Node> secondary_;
};

/// Draws its 3D camera once into a sprite for an interface image.
class RenderTextureToSprite : public Component {
 public:
  Ref<Camera> Camera3D;
  int ImageSizeX = 256;
  int ImageSizeY = 256;
  Ref<Image> TargetImage;
  std::shared_ptr<Sprite> Result;

  /// Gives the camera a new texture to draw into, without drawing.
  void SetTarget(const Ref<Node>& target);

  KOLVAR_FIELDS(Camera3D, ImageSizeX, ImageSizeY, TargetImage)

 private:
  void OnStart() override;
  void OnFrame() override;

  void TakePicture();

  std::shared_ptr<RenderTexture> pending_;
};

}  // namespace kolvar
