#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class LineRenderer;
class Material;
class MeshRenderer;

/// Draws the chain of its mesh's vertices, in the order they are stored, as a line.
class MeshDebugTools : public Component {
 public:
  Ref<MeshRenderer> _meshFilter;
  Ref<LineRenderer> Line;  ///< Takes the points, in the mesh's own space.

  KOLVAR_FIELDS(_meshFilter, Line)

 private:
  void OnFrame() override;
};

/// Spins a camera and pulses a material's "_LayerStrength" between 0 and 1.5.
class ShaderTest_t : public Component {
 public:
  Ref<Node> Camera;
  float SpeedRotate = 20;  ///< Degrees a second.
  Asset<Material> M;
  float mSpeed = 1;  ///< A second.
  float current = 0;
  bool r = false;  ///< Rising.

  KOLVAR_FIELDS(Camera, SpeedRotate, M, mSpeed)

 private:
  static constexpr float kTop = 1.5f;

  void OnFrame() override;
};

/// At the end of a teaser's animation, lets the wipers go from the car, where they stay.
class Teaser_T1 : public Component {
 public:
  std::vector<Ref<Node>> Wipers;

  void OnEndAnim();

  KOLVAR_FIELDS(Wipers)
  KOLVAR_OPERATIONS(OnEndAnim)
};

/// When its scene starts, logs "hello" and then, as one warning, the meshes drawn under it, a line
/// each. The indented lines under a mesh would name its blend shapes, but this engine's meshes are
/// rigid pieces moved by their joints and carry none, so a figure lists only its pieces.
class Test : public Component {
 public:
  /// One line for each mesh under `root`, the root's own included.
  static std::string MeshList(Node& root);

 private:
  void OnStart() override;
};

/// Registers itself, and does nothing more.
class WorldTime : public Component {
 public:
  static inline Ref<WorldTime> Instance;

 private:
  void OnCreate() override { Instance = this; }
};

/// Marks a node, and does nothing.
class UniqueID : public Component {};

}  // namespace kolvar
