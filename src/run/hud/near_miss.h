#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class SoundSource;
class Text;

/// Screen pixels over a point of the world, as the run's camera sees it; those pixels are also
/// world positions below a canvas.
Vec3 WorldToUISpace(Vec3 world_point);

/// One pop-up. Its show animation hides it at the end.
class NearMissPrefab : public Component {
 public:
  Ref<Text> MyText;
  Ref<SoundSource> Sfxs;
  Ref<Node> TargetObj;  ///< What it was raised for.

  /// Placed once over `target`; it does not follow it.
  void Active(const std::string& text, Node& target);
  void Deactive();

  KOLVAR_FIELDS(MyText, Sfxs)
  KOLVAR_OPERATIONS(Deactive)
};

/// A fixed pool of pop-ups: "by a hair" for a near miss, and for a gap in the speed bumps.
class NearMissPage : public Component {
 public:
  std::vector<Ref<NearMissPrefab>> Misses;

  /// Dropped when every pop-up shows.
  void Show(const std::string& text, Node& target);

  KOLVAR_FIELDS(Misses)

 private:
  void OnStart() override;
};

/// The warning that follows the car while it spins on oil.
class GamePlayUI_SlipDanger : public Component {
 public:
  Ref<Node> SignObj;

  void Active();

  KOLVAR_FIELDS(SignObj)
  KOLVAR_OPERATIONS(Active)

 private:
  void OnStart() override { SignObj->SetActive(false); }
  void OnFrame() override;
};

}  // namespace kolvar
