#pragma once

#include <vector>

#include "core/tables/game_types.h"
#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "run/objects/npc_voice.h"

namespace kolvar {

class Animator;
class Sprite;

/// A pedestrian's figure, lent from one shared pool to passengers and crossing pedestrians.
class NpcAvatar : public Component {
 public:
  using Type = NpcAvatarType;

  Ref<Animator> MyAnimator;
  Asset<Sprite> MySprite;      ///< Its portrait in the rear-view mirror.
  Template<NpcVoice> MyVoice;  ///< None for a figure that never speaks.
  Type MyType = Type::Mard1;
  float WalkTimeMeter = 0.8f;  ///< Seconds of walking for each unit.

  Ref<NpcVoice> MyVoiceInstance;  ///< Shared by every figure of its kind.

  Node* MyTransform() const { return GetNode(); }
  Node* MyGameObject() const { return GetNode(); }

  /// Stands under `holder` and shows.
  void Borrow(Node* holder);
  /// Hides, back in the pool.
  void GiveBack();
  void GetRefrences();

  KOLVAR_FIELDS(MyAnimator, MySprite, Optional(MyVoice), MyType, WalkTimeMeter)

 private:
  void OnCreate() override;
};

/// The pool of pedestrian figures, made when the run scene starts.
class NpcAvatarManager : public Component {
 public:
  static inline Ref<NpcAvatarManager> Instance;

  std::vector<Template<>> Prefab;  ///< Used when there is no game manager to name the figures.
  std::vector<Ref<NpcAvatar>> Items;
  int ItemCount = 20;

  /// The first figure that is not lent out, or none.
  NpcAvatar* GetFree();

  KOLVAR_FIELDS(Prefab, ItemCount)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace kolvar
