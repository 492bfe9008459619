#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Button;
class Camera;
class Image;
class InteractivePoint;
class Rect;
class Sprite;

/// A marker over a point that can be tapped. It follows its point on the screen.
class Story_IPVisual : public Component {
 public:
  Ref<Rect> MyRect;
  Ref<Button> MyButton;
  Ref<Animator> MyAnimator;  ///< Bool "Open", trigger "Deactive".
  Ref<Image> Icon;           ///< Shows the point's own icon, where it has one.
  Ref<InteractivePoint> MyPoint;
  bool IsActive = false;

  void Active(Vec3 position, InteractivePoint* point);
  void Deactive();
  void SetOpen(bool open);
  bool IsOpen() const { return open_; }
  void OnClick();
  void DeactivatingAnimationEnd();

  KOLVAR_FIELDS(MyRect, MyButton, MyAnimator, Optional(Icon))
  KOLVAR_OPERATIONS(OnClick, DeactivatingAnimationEnd)

 private:
  void OnLateFrame() override;

  Asset<Sprite> default_icon_;
  bool has_default_ = false;
  Vec3 position_{0};
  bool open_ = false;
  float timer_ = 0;
};

/// Lends the street's few markers to the points that can be tapped; points wait in line when
/// every marker is out.
class Story_IPManager : public Component {
 public:
  static inline Ref<Story_IPManager> Instance;

  std::vector<Ref<Story_IPVisual>> Visuals;
  std::vector<Ref<Story_IPVisual>> ActiveVisuals;
  Ref<Camera> SceneCamera;
  Vec3 MarkerOffset{0, 2.6f, 0};  ///< From a point to its marker, in the world.

  void OnEnableIP(InteractivePoint* point);
  void OnDisableIP(InteractivePoint* point);
  bool CanClick() const;
  /// Where a marker over a world point stands on its canvas.
  Vec2 CanvasPoint(Vec3 world, const Rect& marker) const;

  KOLVAR_FIELDS(Visuals, SceneCamera, MarkerOffset)

 private:
  void OnCreate() override { Instance = this; }
  Story_IPVisual* FreeVisual() const;
  void Lend(Story_IPVisual& visual, InteractivePoint& point);
  void CheckForReserves();

  std::vector<Ref<InteractivePoint>> reserve_;
};

}  // namespace kolvar
