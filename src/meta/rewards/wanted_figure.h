#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class Animator;

/// A wanted troublemaker who walks along the pavement ahead of the taxi, and is put ahead again
/// once the taxi has left him behind.
class WantedCharacter : public Component {
 public:
  std::vector<Ref<Node>> Characters;
  std::vector<Ref<Animator>> Animators;  ///< Of the figures, in the same order.
  float MoveSpeed = 1.2f;
  float AnimatorSpeed = 1;
  float MovePerAnimRatio = 1;
  float FarFromCarSpawn = 30;       ///< How far ahead of the taxi he is put.
  float FarFromCarStopMove = 40;    ///< Beyond this far ahead he stands still.
  float BehindFromCarRefresh = 15;  ///< This far behind, he is put ahead again.

  void Active(int index, float z);
  void RefreshSpawn();

  KOLVAR_FIELDS(Characters, Animators, MoveSpeed, AnimatorSpeed, MovePerAnimRatio, FarFromCarSpawn,
                FarFromCarStopMove, BehindFromCarRefresh)

 private:
  void OnFrame() override;
  float CarX() const;

  int index_ = -1;
  float z_ = 0;
};

/// Shows the figure that the backend names, a second into the run; with none named, it goes.
class WantedGamePlay : public Component {
 public:
  Ref<WantedCharacter> CharacterClass;
  float CharacterZ = 2.6f;
  int currentCharacter = -1;

  void Init();

  KOLVAR_FIELDS(CharacterClass, CharacterZ)
  KOLVAR_OPERATIONS(Init)

 private:
  void OnStart() override;
};

}  // namespace kolvar
