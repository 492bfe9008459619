#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Material;
class MeshRenderer;
class Texture;

/// Lays a picture over whatever lies in its box, as a slide projector would: the triangles of the
/// receivers that face it are cut to the box and drawn again, just in front, with its material.
/// It looks along its own +z; the picture's width runs along x.
class DecalProjector : public Component {
 public:
  Asset<Material> material;  ///< With the picture as "_MainTex".
  Vec3 size{1, 1, 1};        ///< The box: width, height, and depth from the projector on.
  std::vector<Ref<MeshRenderer>> receivers;  ///< None means every mesh under the parent.

  void SetMaterial(Asset<Material> decal_material);
  /// Builds the decal again for where things stand now.
  void Project();
  int TriangleCount() const { return triangles_; }

  KOLVAR_FIELDS(Optional(material), size, receivers)
  KOLVAR_OPERATIONS(Project)

 private:
  void OnEnable() override { Project(); }

  Ref<MeshRenderer> decal_;
  int triangles_ = 0;
};

/// Paints pictures straight into the sticker texture of what it is pointed at.
class UvPaint : public Component {
 public:
  int textureSize = 256;  ///< Width of the texture that it makes for an object that has none.
  float scale = 1;        ///< Pixels of the object's texture for each pixel of the picture.

  /// Aims from `position` along `rotation`'s forward at `target`, and stamps `decal` where the
  /// aim meets it, turned with the aim. Gives whether it met the target.
  bool Paint(Node* target, const Texture& decal, Vec3 position, Quat rotation);
  /// The texture that it paints into on `target`, or none.
  Asset<Texture> TextureOf(Node* target) const;

  KOLVAR_FIELDS(textureSize, scale)

 private:
  struct Canvas {
    Ref<Node> target;
    Asset<Texture> texture;
  };
  Asset<Texture> CanvasFor(Node& target);

  std::vector<Canvas> canvases_;
};

/// A sticker model that puts a picture on a car through its projectors.
class CarStickerPrefab : public Component {
 public:
  Asset<Material> MyMaterial;
  std::vector<Ref<DecalProjector>> MyEasy;

  void SetMaterial(Asset<Material> material);
  /// Sits at the origin of `parent` and shows `picture`.
  void Active(const Asset<Texture>& picture, Node* parent);
  void Deactive();

  KOLVAR_FIELDS(MyMaterial, MyEasy)

 private:
  void OnDestroy() override;

  bool gone_ = false;
};

/// Paints `Decal` onto `MyGameObject` from where it stands while the screen is held.
class UVPainter : public Component {
 public:
  Ref<Node> MyGameObject;
  Asset<Texture> Decal;
  Ref<UvPaint> Painter;

  KOLVAR_FIELDS(MyGameObject, Decal, Painter)

 private:
  void OnFrame() override;
};

/// The workbench of stickers: puts the projected one on as its scene starts.
class StickerBench : public Component {
 public:
  Ref<CarStickerPrefab> Prefab;
  Asset<Texture> Picture;

  KOLVAR_FIELDS(Prefab, Picture)

 private:
  void OnStart() override;
};

}  // namespace kolvar
