/*
 * Builds meshes from built-in faces or the pieces of a model, and holds their triangles in one
 * vertex list and one index list. AddPart appends a range to both and shifts its indices to count
 * from the mesh's first vertex; AppendPart undoes that shift when it copies a part into other
 * lists. Upload fills the device buffers on first use, and AddPart releases the vertex array so
 * that the next Upload fills them again.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/render/gl/device.h"
#include "engine/render/model.h"
#include "engine/render/view.h"

namespace kolvar {
namespace {

/// A square one unit wide, `distance` from the origin along its normal.
struct Face {
  Vec3 normal, up;
  float distance = 0;
};

const std::map<std::string, std::vector<Face>> kBuiltinShapes = {
    {"builtin/quad", {{-kForward, kUp}}},
    {"builtin/plane", {{kUp, kForward}}},
    {"builtin/cube",
     {{-kForward, kUp, 0.5f},
      {kForward, kUp, 0.5f},
      {-kRight, kUp, 0.5f},
      {kRight, kUp, 0.5f},
      {kUp, kForward, 0.5f},
      {-kUp, kForward, 0.5f}}},
};

std::shared_ptr<Mesh> FromFaces(const std::vector<Face>& faces) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const Face& face : faces) {
    // Runs before the face's vertices are added, so size() is the index of its first corner: the
    // second face uses 4, 5, 6 and 4, 6, 7. Faces share no vertices, which lets each keep its own
    // flat normal.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    const Vec3 right = glm::cross(face.normal, face.up);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      // For the corner with uv (1, 0) on a cube this is half the normal, plus half of right, minus
      // half of up.
      const Vec3 position =
          face.normal * face.distance + right * (uv.x - 0.5f) + face.up * (uv.y - 0.5f);
      vertices.push_back({.position = position, .uv = uv, .normal = face.normal, .uv2 = uv});
    }
  }
  return Mesh::Create(vertices, indices);
}

}  // namespace

bool Mesh::Exists(const std::string& name) {
  if (kBuiltinShapes.contains(name)) return true;
  const size_t mark = name.find(Model::kPieceMark);
  const std::string model = name.substr(0, mark);
  // "car#door" asks the model "car" for the piece "door". The model's existence is tested first,
  // so that a missing one is never loaded here. A piece without a mesh counts as missing.
  return Model::Exists(model) &&
         (mark == name.npos || Asset<Model>(model)->FindMesh(name.substr(mark + 1)));
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& name) {
  if (!Exists(name)) throw DataError(Format("there is no mesh \"{}\"", name));
  if (kBuiltinShapes.contains(name)) return FromFaces(kBuiltinShapes.at(name));
  const size_t mark = name.find(Model::kPieceMark);
  const Asset<Model> model(name.substr(0, mark));
  // A single piece is the very mesh the model holds, whereas Merged builds a new one.
  return mark == name.npos ? model->Merged() : model->FindMesh(name.substr(mark + 1));
}

std::shared_ptr<Mesh> Mesh::Create(std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices) {
  auto mesh = std::make_shared<Mesh>();
  mesh->AddPart(vertices, indices);
  return mesh;
}

void Mesh::AddPart(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   Asset<Material> material) {
  // Checked before anything is changed, so a failure leaves the mesh as it was.
  if (indices.size() % 3 != 0 ||
      std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) {
    throw DataError("a triangle lacks a vertex");
  }
  const auto first_vertex = static_cast<uint32_t>(vertices_.size());
  parts_.push_back({first_vertex, static_cast<uint32_t>(vertices.size()),
                    static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(indices.size()),
                    material ? std::move(material) : Asset<Material>("lit")});
  // The box starts at the first vertex; growing it from its initial zeros would always include the
  // origin.
  if (vertices_.empty() && !vertices.empty()) low_ = high_ = vertices.front().position;
  for (const Vertex& vertex : vertices) {
    vertices_.push_back(vertex);
    low_ = glm::min(low_, vertex.position);
    high_ = glm::max(high_, vertex.position);
  }
  // With 4 vertices already present, index 2 is stored as 6.
  for (const uint32_t index : indices) indices_.push_back(first_vertex + index);
  vertex_array_.Release();
}

void Mesh::AppendPart(size_t part, const Mat4& pose, std::vector<Vertex>& vertices,
                      std::vector<uint32_t>& indices) const {
  const Part& range = parts_[part];
  const auto append = [](auto& list, const auto& from, uint32_t first, uint32_t count) {
    return std::span(list.insert(list.end(), from.begin() + first, from.begin() + first + count),
                     count);
  };
  // Must be taken before the vertices are appended. With 10 vertices in the list and a part
  // starting at 4, the shift is 6 and index 5 becomes 11. Into an empty list the subtraction wraps
  // around, and the addition below wraps back: 5 becomes 1.
  const uint32_t shift = static_cast<uint32_t>(vertices.size()) - range.first_vertex;
  const glm::mat3 normal_matrix = NormalMatrix(pose);
  for (Vertex& vertex : append(vertices, vertices_, range.first_vertex, range.vertex_count)) {
    vertex.position = pose * Vec4(vertex.position, 1);
    vertex.normal = normal_matrix * vertex.normal;
  }
  const std::span added = append(indices, indices_, range.first_index, range.index_count);
  for (uint32_t& index : added) index += shift;
  // A mirroring pose flips the winding. Reversing the whole range flips each triangle back and, as
  // the count is a multiple of three, keeps its corners together, though the triangles end up in
  // reverse order.
  if (IsMirrored(pose)) std::ranges::reverse(added);
}

const GlObject& Mesh::Upload(Device& device) const {
  if (vertex_array_) return vertex_array_;
  // Bound before the buffers are filled, because the vertex array records which index buffer is
  // bound. It is left bound here, but the early return above binds nothing, so callers can't rely
  // on the binding.
  glBindVertexArray(vertex_array_.Create(device, GlObject::Kind::VertexArray));
  const auto fill = [&](GLenum target, GlObject& buffer, auto data) {
    glBindBuffer(target, buffer.Create(device, GlObject::Kind::Buffer));
    glBufferData(target, data.size_bytes(), data.data(), GL_STATIC_DRAW);
  };
  fill(GL_ARRAY_BUFFER, vertex_buffer_, vertices());
  fill(GL_ELEMENT_ARRAY_BUFFER, index_buffer_, indices());
  Device::SetVertexLayout(nullptr);
  return vertex_array_;
}

}  // namespace kolvar
