#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Material;

/// Gives materials the plane of its node, as "_Plane" = (up, -up . position), so that clipping
/// shaders cut away what lies below it.
class ClippingPlane : public Component {
 public:
  std::vector<Asset<Material>> mat;

  /// For whoever has just moved the node.
  void Refresh();

  KOLVAR_FIELDS(mat)
  KOLVAR_OPERATIONS(Refresh)

 private:
  void OnLateFrame() override { Refresh(); }
};

/// The farthest that shadows are drawn, for the whole game, set when its scene comes.
class ShadowDistance : public Component {
 public:
  float shadowDistance = 2000;

  KOLVAR_FIELDS(shadowDistance)

 private:
  void OnCreate() override;
};

/// Turns its node about its own up axis.
class Rotate : public Component {
 public:
  float Speed = 0;  ///< Degrees a second of game time.

  KOLVAR_FIELDS(Speed)

 private:
  void OnFrame() override;
};

/// Keeps a node facing another.
class LookAt : public Component {
 public:
  Ref<Node> MyTransform;
  Ref<Node> Target;  ///< None leaves `MyTransform` as it is.

  KOLVAR_FIELDS(MyTransform, Optional(Target))

 private:
  void OnFrame() override;
};

/// Hides a node when an animation or a button says so.
class deactive : public Component {
 public:
  Ref<Node> I;

  void Deactive() { I->SetActive(false); }

  KOLVAR_FIELDS(I)
  KOLVAR_OPERATIONS(Deactive)
};

}  // namespace kolvar
