/*
 * Holds small, independent helpers for looking at meshes, materials and a teaser scene; they share
 * no state. Two of them work every frame, one waits for the end of an animation, one logs at the
 * start, and the rest only mark or register themselves.
 */
#include "core/devtools/dev_rigs.h"

#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon.h"
#include "engine/scene/game_time.h"

namespace kolvar {

KOLVAR_COMPONENT(MeshDebugTools)
KOLVAR_COMPONENT(ShaderTest_t)
KOLVAR_COMPONENT(Teaser_T1)
KOLVAR_COMPONENT(WorldTime)
KOLVAR_COMPONENT(UniqueID)
KOLVAR_COMPONENT(Test)

void MeshDebugTools::OnFrame() {
  Line->world_space = false;
  // Cleared before the mesh is checked, so a mesh that was taken away leaves no old line behind.
  Line->points.clear();
  if (!_meshFilter->mesh) return;
  for (const Vertex& vertex : _meshFilter->mesh->vertices())
    Line->points.push_back(vertex.position);
}

void ShaderTest_t::OnFrame() {
  const float dt = Time::Delta();
  Camera->Turn(Vec3(0, SpeedRotate * dt, 0));
  if (r) {
    current += dt * mSpeed;
    // The turn comes after the step and nothing is clamped: at 1.49 a step of 0.02 gives 1.51,
    // which is written before the value falls again.
    if (current >= kTop) r = false;
  } else {
    current -= dt * mSpeed;
    if (current <= 0) r = true;
  }
  M->floats["_LayerStrength"] = current;
}

void Teaser_T1::OnEndAnim() {
  for (const Ref<Node>& wiper : Wipers) {
    if (!wiper || !wiper->Parent()) continue;
    // Moves each wiper up to its grandparent, keeping its world pose so that it does not jump. A
    // second call would lift it one more level.
    wiper->SetParent(wiper->Parent()->Parent(), Node::Keep::WorldPose);
  }
}

std::string Test::MeshList(Node& root) {
  std::string text;
  for (MeshRenderer* renderer : root.GetAllBelow<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    text += renderer->GetNode()->Name() + "\n";
  }
  return text;
}

void Test::OnStart() {
  Log::Warning("hello");
  // The list is passed as an argument, so braces in a node's name are not read as format marks.
  Log::Warning("{}", MeshList(*GetNode()));
}

}  // namespace kolvar
