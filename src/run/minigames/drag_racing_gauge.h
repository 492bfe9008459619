#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Image;

/// The rev needle of the drag race's dials. It eases toward its value and shakes near the top.
class DragRacing_Pointer : public Component {
 public:
  Ref<Node> PointerRect;  ///< Turns with the value.
  Ref<Node> localRect;    ///< Shakes inside it.
  float MinDegree = 120;  ///< At a value of 0; positive turns anticlockwise.
  float MaxDegree = -120;
  float MinDegreeShake =
      1;  ///< Degrees either way at a shown value of 0.8, growing to the next at 1.
  float MaxDegreeShake = 6;
  float LerpSpeed = 30;
  float Value = 0;  ///< 0 to 1: where it is heading.
  float TV = 0;     ///< Where it shows.

  KOLVAR_FIELDS(PointerRect, localRect, MinDegree, MaxDegree, MinDegreeShake, MaxDegreeShake,
                LerpSpeed)

 private:
  /// Above this shown value the needle trembles.
  static constexpr float kShakeFrom = 0.8f;

  void OnFrame() override;
};

/// The arc on a dial that marks the zone to hit: its width is a fill, its start a turn.
class DragRacing_Area : public Component {
 public:
  Ref<Node> MyRect;
  Ref<Image> CircleImage;
  float RangeValue = 0;  ///< The zone's width, as a share of the scale.
  float StartValue = 0;  ///< Where it starts, as a share of the scale.
  float MinFill = 0;
  float MaxFill = 2 / 3.f;  ///< The dial's sweep as a share of a full turn.
  float MinDegree = 120;
  float MaxDegree = -120;

  KOLVAR_FIELDS(MyRect, CircleImage, MinFill, MaxFill, MinDegree, MaxDegree)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
