#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "run/objects/cross_road.h"
#include "run/world/x_buffer.h"

namespace kolvar {

class Animator;
class Image;
class Sprite;

/// The traffic light of the crossroad ahead, on the section sign.
class GamePlay_UI_SectionSigns_Traffic : public Component {
 public:
  Ref<CrossRoad> CurrentCrossRoad;
  Ref<Node> RedLightObj, YellowLightObj, GreenLightObj;

  void Refresh(CrossRoad::State state);
  void Deactive();

  KOLVAR_FIELDS(RedLightObj, YellowLightObj, GreenLightObj)

 private:
  void OnEnable() override;
  void OnFrame() override;

  CrossRoad::State lastState = CrossRoad::State::Green;
};

/// The sign of the stretch of road the car has entered, with a bar that empties towards its end.
class GamePlay_UI_SectionSigns : public Component {
 public:
  struct Section {
    std::string Name;
    SectionType Type = SectionType::None;
    Asset<Sprite> SignSprtite;
    bool DontShowBar = false;

    KOLVAR_FIELDS(Name, Type, Optional(SignSprtite), DontShowBar)
  };

  Ref<Animator> MyAnimator;    ///< Bool "Show".
  Ref<Animator> SignAnimator;  ///< Trigger "Shake".
  Ref<Image> SignImage;
  Ref<Image> BarImage;
  Ref<Node> SignObj;
  Ref<Node> CrossRoadObj;
  Ref<GamePlay_UI_SectionSigns_Traffic> TrafficLight;
  Ref<Node> BarObj;
  std::vector<Section> Sections;

  bool IsShow = false;

  /// Ignored while a sign shows: each stretch is reported once.
  void Active(const RoadSection& section);
  void Deactive();
  void DistanceRefresh();
  void GetTicket();

  KOLVAR_FIELDS(MyAnimator, SignAnimator, SignImage, BarImage, SignObj, CrossRoadObj, TrafficLight,
                BarObj, Sections)

 private:
  void OnFrame() override {
    if (IsShow) DistanceRefresh();
  }

  float startPos = 0;
  float endPos = 0;  ///< The stretch's length.
  int currentSection = -1;
  float cur = 0;
};

}  // namespace kolvar
