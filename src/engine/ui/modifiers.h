#pragma once

#include "engine/ui/widget.h"

// Widgets that act on their node and on everything below it.
namespace kolvar {

/// Cuts pictures and touches off at the node's upright box.
class Mask : public Widget {
 public:
  void Affect(Inherited& inherited, const Box& box) const override;
};

class Group : public Widget {
 public:
  float opacity = 1;  ///< At 0 the group also lets fingers through.
  bool interactable = true;
  bool blocks = true;  ///< Off, fingers pass through everything in the group.

  void Affect(Inherited& inherited, const Box&) const override;

  KOLVAR_FIELDS(opacity, interactable, blocks)
};

/// Brings the node in whenever it is switched on. It runs in real time, so also during a pause,
/// and moves only the picture: the controls answer in their final places from the first frame.
class Entrance : public Widget {
 public:
  enum class Kind { Pop, Fade, FromLeft, FromRight, FromTop, FromBottom };

  Kind kind = Kind::Pop;
  float seconds = 0.25f;
  float delay = 0;

  void Play();
  void Affect(Inherited& inherited, const Box& box) const override;

  KOLVAR_FIELDS(kind, seconds, delay)
  KOLVAR_OPERATIONS(Play)

 protected:
  void OnEnable() override { Play(); }

 private:
  double began_ = 0;  ///< Real time.
};

}  // namespace kolvar
