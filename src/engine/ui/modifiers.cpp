/*
 * Changes what a node passes down to everything below it: the cut, the opacity, the answer to
 * touch and the movement of an entrance. Each Affect edits the `inherited` it is given, on top of
 * what came from above. The movement is kept in `shift`, `zoom`, `fade` and `drawn_clip`, apart
 * from the `clip` and `opacity` by which touches are judged.
 */
#include "engine/ui/modifiers.h"

#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/ui/placement.h"

namespace kolvar {
namespace {

constexpr float kPopStartScale = 0.7f;
constexpr float kPopOvershoot = 2.2f;

/// Fast at first, then settling; `overshoot` carries it past 1 on the way.
float EaseOut(float t, float overshoot = 0) {
  const float left = 1 - t;
  // The ends hold for any overshoot: t = 0 gives 0 and t = 1 gives 1. With 2.2, t = 0.75 gives 1 +
  // 0.0625 * 1.4 = 1.0875.
  return 1 + left * left * (overshoot * t - left);
}

/// The move that takes `box` just off the side of the screen that it enters from.
Vec2 WayOut(Entrance::Kind kind, const Box& box) {
  const Vec2 screen = Screen::Size();
  switch (kind) {
    case Entrance::Kind::FromLeft:
      return {-box.max.x, 0};
    case Entrance::Kind::FromRight:
      return {screen.x - box.min.x, 0};
    case Entrance::Kind::FromTop:
      return {0, screen.y - box.min.y};
    default:
      return {0, -box.max.y};
  }
}

}  // namespace

KOLVAR_COMPONENT(Mask)
KOLVAR_COMPONENT(Group)
KOLVAR_COMPONENT(Entrance)

void Mask::Affect(Inherited& inherited, const Box& box) const {
  const Box own = OnScreen(*GetNode(), box);
  const Box drawn{own.min * inherited.zoom + inherited.shift,
                  own.max * inherited.zoom + inherited.shift};
  inherited.clip = inherited.clip.Within(own);
  inherited.drawn_clip = inherited.masked ? inherited.drawn_clip.Within(drawn) : drawn;
  inherited.masked = true;
}

void Group::Affect(Inherited& inherited, const Box&) const {
  inherited.opacity *= Clamp01(opacity);
  inherited.interactable &= interactable;
  inherited.blocks &= blocks;
}

void Entrance::Play() { began_ = Time::RealNow(); }

void Entrance::Affect(Inherited& inherited, const Box& box) const {
  const float elapsed = static_cast<float>(Time::RealNow() - began_) - delay;
  // During the delay `elapsed` is negative and t stays 0, which holds the node at its start. With
  // `seconds` at 0 the division is never reached.
  if (elapsed >= seconds) return;
  const float t = elapsed > 0 ? elapsed / seconds : 0;
  const Box on_screen = OnScreen(*GetNode(), box);

  if (kind == Kind::Pop || kind == Kind::Fade) {
    inherited.fade *= EaseOut(t);
  } else {
    inherited.shift += WayOut(kind, on_screen) * (1 - EaseOut(t));
  }
  if (kind == Kind::Pop) {
    const float zoom = LerpUnclamped(kPopStartScale, 1, EaseOut(t, kPopOvershoot));
    // Makes the picture grow about its own centre and not the screen's origin. It needs the zoom
    // from above, so it must precede the next line.
    inherited.shift += on_screen.Centre() * (1 - zoom) * inherited.zoom;
    inherited.zoom *= zoom;
  }
}

}  // namespace kolvar
