#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace kolvar {

class Mesh;

/// `models/NAME.glb`: a tree of named pieces, turned into the game's left-handed space.
class Model {
 public:
  /// Between a model's name and a piece's, in the name of a mesh.
  static constexpr char kPieceMark = '#';

  struct Piece {
    std::string name;
    std::string mesh_key;  ///< The name, made unique among the model's pieces.
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::shared_ptr<Mesh> mesh;  ///< None for a joint or a marker.
    std::vector<Piece> children;
  };

  static bool Exists(const std::string& name);
  static std::shared_ptr<Model> Load(const std::string& name);

  /// None when no piece of that name has a mesh.
  std::shared_ptr<Mesh> FindMesh(const std::string& key) const;
  /// All pieces in their places, with one part for each material.
  std::shared_ptr<Mesh> Merged() const;

  std::vector<Piece> pieces;
};

}  // namespace kolvar
