/*
 * Turns a binary glTF into a tree of pieces, converting it from right-handed space on the way.
 * ReadGltf parses the bytes, then a Reader walks the scene's nodes recursively; each node yields a
 * pose and perhaps a mesh, whose attributes and indices all pass through ReadAccessor. The
 * conversion negates x and touches poses, positions, normals and triangle winding alike, so
 * changing it in one place means changing it in the others.
 */
#include "engine/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/render/mesh.h"

namespace kolvar {
namespace {

// Ends the recursion when a node lists one of its ancestors as a child. Even a leaf makes a call
// for its empty child list, so 64 levels of nodes pass and a 65th throws.
constexpr int kMaxNesting = 64;
constexpr Vec3 kMirror{-1, 1, 1};  // The format is right-handed.

template <class T>
const T& Item(const std::vector<T>& list, int index) {
  // tinygltf marks an unset reference with -1, so the signed comparison rejects that as well as an
  // index past the end.
  if (index < 0 || index >= std::ssize(list)) throw DataError("it refers to something it lacks");
  return list[index];
}

template <class T>
double Number(const unsigned char* bytes, bool normalized) {
  T value;
  // Copied, not cast, because the bytes need not be aligned for T.
  std::memcpy(&value, bytes, sizeof value);
  // A normalized byte of 51 becomes 51 / 255 = 0.2; otherwise it stays 51.
  return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

class Reader {
 public:
  explicit Reader(const tinygltf::Model& file) : file_(file) {}

  std::vector<Model::Piece> ReadPieces(const std::vector<int>& nodes, int nesting) {
    if (nesting > kMaxNesting) throw DataError("a node lies inside itself");
    std::vector<Model::Piece> pieces;
    for (const int index : nodes) {
      const tinygltf::Node& node = Item(file_.nodes, index);
      Model::Piece& piece = pieces.emplace_back();
      piece.name = node.name.empty() ? Format("Piece{}", index) : node.name;
      // Counted over the whole tree, parents before children: two nodes called "Wheel" get the
      // keys "Wheel" and "Wheel~1", while both keep the plain name.
      const int namesakes = name_counts_[piece.name]++;
      piece.mesh_key = namesakes == 0 ? piece.name : Format("{}~{}", piece.name, namesakes);
      ReadPose(node, piece);
      if (node.mesh >= 0) piece.mesh = ReadMesh(node.mesh);
      piece.children = ReadPieces(node.children, nesting + 1);
    }
    return pieces;
  }

 private:
  static void ReadPose(const tinygltf::Node& node, Model::Piece& piece) {
    // tinygltf leaves absent properties empty, so the size tells whether one was given. The skew
    // and perspective of a matrix are dropped.
    if (node.matrix.size() == 16) {
      Vec3 skew;
      Vec4 perspective;
      glm::decompose(Mat4(glm::make_mat4(node.matrix.data())), piece.scale, piece.rotation,
                     piece.position, skew, perspective);
    }
    if (node.translation.size() == 3) piece.position = glm::make_vec3(node.translation.data());
    if (node.scale.size() == 3) piece.scale = glm::make_vec3(node.scale.data());
    // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
    if (const auto& q = node.rotation; q.size() == 4)
      piece.rotation = Quat(glm::dquat(q[3], q[0], q[1], q[2]));
    // Mirroring x turns (2, 1, 0) into (-2, 1, 0). It reverses turns about y and z but not those
    // about x, and leaves the scale alone.
    piece.position *= kMirror;
    piece.rotation.y *= -1;
    piece.rotation.z *= -1;
  }

  /// Components that the accessor lacks are 1.
  std::vector<glm::dvec4> ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = Item(file_.accessors, index);
    const tinygltf::BufferView& view = Item(file_.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = Item(file_.buffers, view.buffer).data;
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own width, not a full stride: 3 elements of three floats at
    // stride 12 end at start + 24 + 12. Limiting the count to the buffer's size first keeps the
    // multiplication from overflowing and bounds the allocation below. More than 4 components
    // would not fit a dvec4.
    if (stride <= 0 || components > 4 || start > bytes.size() || accessor.count > bytes.size() ||
        (accessor.count > 0 &&
         start + (accessor.count - 1) * stride + static_cast<size_t>(components) * width >
             bytes.size())) {
      throw DataError("an accessor reaches outside its buffer");
    }
    // Picks the conversion once per accessor; all the instances share one function pointer type. A
    // double holds every uint32_t exactly, so indices survive the trip.
    const auto number = [&] {
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          return Number<uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
          return Number<uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
          return Number<uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          return Number<float>;
      }
      throw DataError("an accessor holds neither floats nor unsigned numbers");
    }();
    std::vector<glm::dvec4> values(accessor.count, glm::dvec4(1));
    for (size_t i = 0; i < values.size(); ++i) {
      for (int c = 0; c < components; ++c) {
        values[i][c] = number(&bytes[start + i * stride + static_cast<size_t>(c) * width],
                              accessor.normalized);
      }
    }
    return values;
  }

  std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
    std::vector<Vertex> vertices;
    const auto read = [&](const char* attribute, auto store) {
      const auto found = primitive.attributes.find(attribute);
      if (found == primitive.attributes.end()) return;
      const std::vector<glm::dvec4> values = ReadAccessor(found->second);
      // The first attribute found sets the vertex count, and later ones must match it. Vertices
      // without a NORMAL attribute keep pointing up.
      if (vertices.empty()) vertices.resize(values.size(), {.normal = kUp});
      if (values.size() != vertices.size()) throw DataError("attributes differ in length");
      for (size_t i = 0; i < values.size(); ++i) store(vertices[i], Vec4(values[i]));
    };
    read("POSITION", [](Vertex& vertex, Vec4 v) { vertex.position = Vec3(v) * kMirror; });
    read("NORMAL", [](Vertex& vertex, Vec4 v) { vertex.normal = Vec3(v) * kMirror; });
    // glTF measures v from the top, so 0.25 becomes 0.75. This fills uv2 as well, so TEXCOORD_1
    // has to be read afterwards to replace it.
    read("TEXCOORD_0", [](Vertex& vertex, Vec4 v) { vertex.uv = vertex.uv2 = {v.x, 1 - v.y}; });
    read("TEXCOORD_1", [](Vertex& vertex, Vec4 v) { vertex.uv2 = {v.x, 1 - v.y}; });
    read("COLOR_0", [](Vertex& vertex, Vec4 v) {
      vertex.color = Rgba8::From({v.r, v.g, v.b, v.a});
    });
    return vertices;
  }

  std::shared_ptr<Mesh> ReadMesh(int index) {
    // Nodes that refer to the same mesh share one object. The reference stays valid because a
    // std::map does not move its elements.
    std::shared_ptr<Mesh>& mesh = meshes_[index];
    if (mesh) return mesh;
    mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& primitive : Item(file_.meshes, index).primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw DataError("a mesh is not triangles");
      const std::vector<Vertex> vertices = ReadVertices(primitive);
      std::vector<uint32_t> indices;
      if (primitive.indices >= 0) {
        for (const auto& v : ReadAccessor(primitive.indices)) {
          indices.push_back(static_cast<uint32_t>(v.x));
        }
      } else {
        indices.resize(vertices.size());
        std::iota(indices.begin(), indices.end(), 0);
      }
      // Mirroring turned every triangle inside out; swapping its last two corners, (0, 1, 2) to
      // (0, 2, 1), turns it back. AddPart then checks the indices against the vertices.
      for (size_t i = 2; i < indices.size(); i += 3) std::swap(indices[i - 1], indices[i]);
      mesh->AddPart(vertices, indices, ReadMaterial(primitive.material));
    }
    return mesh;
  }

  Asset<Material> ReadMaterial(int index) const {
    // Only the name is taken from the glTF material; its colours and textures are ignored.
    Asset<Material> material(index < 0 ? "" : Item(file_.materials, index).name);
    material.Get();
    return material;
  }

  const tinygltf::Model& file_;
  std::map<int, std::shared_ptr<Mesh>> meshes_;
  std::map<std::string, int> name_counts_;
};

}  // namespace

Model ReadGltf(std::string_view bytes) {
  tinygltf::Model file;
  std::string error, warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
          &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
          static_cast<unsigned>(bytes.size()))) {
    throw DataError(error);
  }
  // defaultScene is -1 when the file names none, which selects the first scene. Without any scene,
  // Item throws.
  return {Reader(file).ReadPieces(Item(file.scenes, std::max(file.defaultScene, 0)).nodes, 0)};
}

}  // namespace kolvar
