/*
 * Loads models and offers their piece tree in three forms: single meshes by key, one merged mesh,
 * and scene nodes whose MeshRenderers name the pieces. All three walk the tree recursively, and
 * the keys that AsNodes writes are the ones FindMesh looks up.
 */
#include "engine/render/model.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/content.h"
#include "engine/content/expander.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/mesh.h"

namespace kolvar {
namespace {

using Pieces = std::vector<Model::Piece>;

std::string FileOf(const std::string& name) { return "models/" + name + ".glb"; }

std::shared_ptr<Mesh> FindAmong(const Pieces& pieces, const std::string& key) {
  for (const Model::Piece& piece : pieces) {
    // A matching piece without a mesh gives null, and the search moves on to its siblings without
    // entering its children.
    if (auto mesh = piece.mesh_key == key ? piece.mesh : FindAmong(piece.children, key))
      return mesh;
  }
  return nullptr;
}

struct MergedPart {
  Asset<Material> material;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

void Gather(const Pieces& pieces, const Mat4& parent, std::vector<MergedPart>& parts) {
  for (const Model::Piece& piece : pieces) {
    // Scales first, then rotates, then moves, then applies the parent's pose. A piece without a
    // mesh still passes its pose on to its children.
    const Mat4 pose = glm::scale(
        glm::translate(parent, piece.position) * glm::mat4_cast(piece.rotation), piece.scale);
    for (size_t i = 0; piece.mesh && i < piece.mesh->parts().size(); ++i) {
      const Asset<Material>& material = piece.mesh->parts()[i].material;
      // Parts that wear the same material are joined wherever they sit in the tree: two pieces
      // with paint and glass each give two parts, not four. The insertion may move the list, so
      // its result replaces the iterator.
      auto merged = std::ranges::find(parts, material, &MergedPart::material);
      if (merged == parts.end()) merged = parts.insert(merged, {material});
      piece.mesh->AppendPart(i, pose, merged->vertices, merged->indices);
    }
    Gather(piece.children, pose, parts);
  }
}

Json ToJson(Vec3 vector) { return Json::List{vector.x, vector.y, vector.z}; }

Json::List AsNodes(const std::string& model, const Pieces& pieces) {
  Json::List nodes;
  for (const Model::Piece& piece : pieces) {
    Json node = Json::Map{{"name", piece.name}, {"position", ToJson(piece.position)}};
    // Rotation and scale are written only when they differ from the default.
    if (piece.rotation != kNoRotation) node.Set("rotation", ToJson(ToEuler(piece.rotation)));
    if (piece.scale != Vec3(1)) node.Set("scale", ToJson(piece.scale));
    if (piece.mesh) {
      // Gives a name such as "car#door", which Mesh::Load splits again at the mark.
      node.Set("MeshRenderer", Json::Map{{"mesh", model + Model::kPieceMark + piece.mesh_key}});
    }
    if (!piece.children.empty()) node.Set("children", AsNodes(model, piece.children));
    nodes.push_back(std::move(node));
  }
  return nodes;
}

const ChildSource kModelKey("model", [](const std::string& name) {
  return AsNodes(name, Asset<Model>(name)->pieces);
});

}  // namespace

bool Model::Exists(const std::string& name) { return Content::HasFile(FileOf(name)); }

std::shared_ptr<Model> Model::Load(const std::string& name) {
  try {
    return std::make_shared<Model>(ReadGltf(Content::ReadFile(FileOf(name))));
  } catch (const DataError& error) {
    // Puts the path in front, since the reader's messages don't say which file they concern.
    throw DataError(FileOf(name) + ": " + error.what());
  }
}

std::shared_ptr<Mesh> Model::FindMesh(const std::string& key) const {
  return FindAmong(pieces, key);
}

std::shared_ptr<Mesh> Model::Merged() const {
  std::vector<MergedPart> parts;
  // Starting from the identity leaves the vertices in the model's own space.
  Gather(pieces, Mat4(1), parts);
  auto mesh = std::make_shared<Mesh>();
  for (const MergedPart& part : parts) mesh->AddPart(part.vertices, part.indices, part.material);
  return mesh;
}

}  // namespace kolvar
