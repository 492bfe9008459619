/*
 * Puts pictures on objects in two ways. `DecalProjector` builds new geometry: it cuts the
 * receivers' triangles to its box and draws them again with its own material, and
 * `CarStickerPrefab` drives a set of such projectors. `UvPaint` leaves the geometry alone and
 * blends pixels into a texture kept for each target, at the place where a ray meets it;
 * `UVPainter` calls it while the pointer is held. A projected decal is fixed when built, so
 * `Project` must run again after anything has moved.
 */
#include "car/effects/decals.h"

#include <algorithm>
#include <cmath>

#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace kolvar {

KOLVAR_COMPONENT(DecalProjector)
KOLVAR_COMPONENT(UvPaint)
KOLVAR_COMPONENT(CarStickerPrefab)
KOLVAR_COMPONENT(UVPainter)
KOLVAR_COMPONENT(StickerBench)

namespace {

const std::string kSticker = "_Sticker";
/// A decal floats this far in front of what it lies on, so that it always wins the depth test.
constexpr float kLift = 0.004f;

using Polygon = std::vector<Vertex>;

// Blends position and normal only; the other attributes come from `a`. `Project` writes the
// texture coordinates after all cuts are done, so they need no blending here.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  Vertex v = a;
  v.position = glm::mix(a.position, b.position, t);
  v.normal = glm::normalize(glm::mix(a.normal, b.normal, t));
  return v;
}

/// Keeps the part of the polygon where `side(position)` is at least 0.
template <class Side>
Polygon Clip(const Polygon& polygon, Side side) {
  // Walks the edges of a convex polygon, keeping inside corners and adding a point wherever an
  // edge crosses the border. With distances 1 and -3 the crossing lies at 1 / (1 + 3) = 0.25 of
  // the way. The divisor can't be 0, since one distance is at least 0 and the other below it. An
  // empty polygon stays empty.
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const float da = side(a.position);
    const float db = side(b.position);
    if (da >= 0) kept.push_back(a);
    if ((da >= 0) != (db >= 0)) kept.push_back(Between(a, b, da / (da - db)));
  }
  return kept;
}

}  // namespace

void DecalProjector::SetMaterial(Asset<Material> decal_material) {
  material = std::move(decal_material);
  if (decal_) decal_->material = material;
}

void DecalProjector::Project() {
  Node& self = *GetNode();
  std::vector<MeshRenderer*> targets;
  for (const auto& receiver : receivers) {
    if (receiver) targets.push_back(receiver.Get());
  }
  // Asks whether the list itself is empty, not whether a target was found: a list of dead
  // references yields no decal. The projector's own decal lies under the same parent and is left
  // out, or a second call would project onto the first result.
  if (receivers.empty() && self.Parent()) {
    for (MeshRenderer* renderer : self.Parent()->GetAllBelow<MeshRenderer>())
      if (renderer != decal_.Get()) targets.push_back(renderer);
  }
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  const Mat4 into_box = glm::inverse(self.WorldMatrix());
  const Vec3 half = size * 0.5f;
  for (MeshRenderer* target : targets) {
    if (!target->mesh) continue;
    const Mesh& mesh = *target->mesh;
    const Mat4 pose = into_box * target->GetNode()->WorldMatrix();
    // Normals need the inverse transpose, or an unevenly scaled receiver would tilt them off its
    // surface.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
    const auto corners = mesh.indices();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      Polygon polygon;
      for (size_t k = 0; k < 3; ++k) {
        Vertex v = mesh.vertices()[corners[i + k]];
        v.position = Vec3(pose * Vec4(v.position, 1));
        v.normal = glm::normalize(turn * v.normal);
        v.color = {255, 255, 255, 255};
        polygon.push_back(v);
      }
      // Taken from the corners' winding in the projector's space, not from the stored normals. The
      // projector looks along +z, so a triangle that faces it has a negative z here.
      const Vec3 face = glm::cross(polygon[1].position - polygon[0].position,
                                   polygon[2].position - polygon[0].position);
      if (face.z >= 0) continue;  // faces away from the projector
      polygon = Clip(polygon, [&](Vec3 p) { return p.x + half.x; });
      polygon = Clip(polygon, [&](Vec3 p) { return half.x - p.x; });
      polygon = Clip(polygon, [&](Vec3 p) { return p.y + half.y; });
      polygon = Clip(polygon, [&](Vec3 p) { return half.y - p.y; });
      // Unlike width and height, depth isn't centred: the box runs from 0 at the projector to
      // `size.z`.
      polygon = Clip(polygon, [&](Vec3 p) { return p.z; });
      polygon = Clip(polygon, [&](Vec3 p) { return size.z - p.z; });
      if (polygon.size() < 3) continue;
      const auto first = static_cast<uint32_t>(vertices.size());
      for (Vertex& v : polygon) {
        // Maps the box's width and height to 0..1: with a width of 2, x = -0.5 gives u = 0.25.
        // This comes before the lift, which changes only z.
        v.uv = {v.position.x / size.x + 0.5f, v.position.y / size.y + 0.5f};
        v.position.z -= kLift;
        vertices.push_back(v);
      }
      // A fan round the first corner, which works because a cut triangle stays convex. Five
      // corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
      for (uint32_t k = 1; k + 1 < polygon.size(); ++k) {
        indices.insert(indices.end(), {first, first + k, first + k + 1});
      }
    }
  }
  triangles_ = static_cast<int>(indices.size() / 3);
  // Made once and reused, so projecting again replaces the mesh instead of stacking decals. It is
  // a child of the projector, whose local space the vertices are in.
  if (!decal_) {
    Node* node = Node::Create("Decal", &self);
    decal_ = node->Add<MeshRenderer>();
  }
  decal_->mesh = Asset<Mesh>(Mesh::Create(vertices, indices));
  decal_->material = material;
}

Asset<Texture> UvPaint::TextureOf(Node* target) const {
  for (const Canvas& canvas : canvases_) {
    if (canvas.target.Get() == target) return canvas.texture;
  }
  return nullptr;
}

Asset<Texture> UvPaint::CanvasFor(Node& target) {
  if (Asset<Texture> existing = TextureOf(&target)) return existing;
  std::erase_if(canvases_, [](const Canvas& canvas) { return !canvas.target; });
  // Twice as wide as high, as the patch of the doors that the sticker coordinates cover.
  Asset<Texture> texture(Texture::Create(textureSize, std::max(textureSize / 2, 1)));
  for (MeshRenderer* renderer : target.GetAllBelow<MeshRenderer>())
    renderer->OwnMaterial()->textures[kSticker] = texture;
  canvases_.push_back({&target, texture});
  return texture;
}

bool UvPaint::Paint(Node* target, const Texture& decal, Vec3 position, Quat rotation) {
  if (!target) return false;
  auto* collider = target->Get<MeshCollider>();
  const bool borrowed = !collider;
  // The ray needs a mesh collider to give texture coordinates. One added here is removed right
  // after the cast, before any early return.
  if (borrowed) collider = target->Add<MeshCollider>();
  const std::optional<RayHit> hit = Physics::CastRay(position, rotation * kForward);
  if (borrowed) collider->DestroyComponent();
  // Another object in front of the target takes the hit, and then nothing is painted.
  if (!hit || hit->collider.Get() != collider) return false;

  Texture& canvas = *CanvasFor(*target);
  const Picture& picture = decal.picture();
  std::span<Rgba8> pixels = canvas.EditPixels();
  const int width = canvas.width();
  const int height = canvas.height();
  // The stamp turns with the aim's roll about its own forward axis.
  const Vec3 up = rotation * kUp;
  // An upright aim gives 0; an up axis along -x gives a quarter turn.
  const float roll = std::atan2(-up.x, up.y);
  const float c = std::cos(roll), s = std::sin(roll);
  const Vec2 centre = hit->uv2 * Vec2(width, height);
  // Half the longer side, widened by 1.5 to hold the corners at any roll. A square of 100 pixels
  // at scale 1 reaches 75, while its corners lie about 71 from the centre.
  const float reach =
      0.5f * scale * static_cast<float>(std::max(picture.size.x, picture.size.y)) * 1.5f;
  const int bottom = std::max(0, static_cast<int>(centre.y - reach));
  const int top = std::min(height, static_cast<int>(centre.y + reach) + 1);
  const int left = std::max(0, static_cast<int>(centre.x - reach));
  const int right = std::min(width, static_cast<int>(centre.x + reach) + 1);
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      // Goes backwards from each canvas pixel to the picture, undoing scale and roll, so that an
      // enlarged stamp has no gaps.
      const Vec2 offset = (Vec2(x, y) + 0.5f - centre) / scale;
      const Vec2 local{c * offset.x + s * offset.y, -s * offset.x + c * offset.y};
      const int u = static_cast<int>(std::floor(local.x + picture.size.x * 0.5f));
      const int v = static_cast<int>(std::floor(local.y + picture.size.y * 0.5f));
      if (u < 0 || v < 0 || u >= picture.size.x || v >= picture.size.y) continue;
      const Color from = picture.at(u, v).ToColor();
      Rgba8& to = pixels[static_cast<size_t>(y) * width + x];
      const Color was = to.ToColor();
      // Colours are stored without their alpha multiplied in, hence the division below. Half-clear
      // paint over a half-clear pixel gives 0.5 + 0.5 * 0.5 = 0.75; a result of 0 skips the
      // division.
      const float alpha = from.a + was.a * (1 - from.a);
      const Vec3 color = alpha > 0 ? (Vec3(from.r, from.g, from.b) * from.a +
                                      Vec3(was.r, was.g, was.b) * was.a * (1 - from.a)) /
                                         alpha
                                   : Vec3(0);
      to = Rgba8::From({color.r, color.g, color.b, alpha});
    }
  }
  canvas.Apply();
  return true;
}

void CarStickerPrefab::SetMaterial(Asset<Material> material) {
  MyMaterial = std::move(material);
  for (const auto& projector : MyEasy) {
    if (projector) projector->SetMaterial(MyMaterial);
  }
}

void CarStickerPrefab::Active(const Asset<Texture>& picture, Node* parent) {
  Node& node = *GetNode();
  node.SetParent(parent, Node::Keep::LocalPose);
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(kNoRotation);
  node.SetLocalScale(1);
  if (MyMaterial) MyMaterial->textures[Material::kMainTexture] = picture;
  node.SetActive(true);
  for (const auto& projector : MyEasy) {
    if (projector) projector->Project();
  }
}

void CarStickerPrefab::Deactive() {
  // Destroying the node leads back here through `OnDestroy`, so the flag lets the request go out
  // once.
  if (gone_) return;
  gone_ = true;
  GetNode()->Destroy();
}

void CarStickerPrefab::OnDestroy() { Deactive(); }

void UVPainter::OnFrame() {
  if (!Input::Get().PointerHeld() || !Painter || !Decal) return;
  Node& self = *GetNode();
  Painter->Paint(MyGameObject, *Decal, self.Position(), self.Rotation());
}

void StickerBench::OnStart() {
  if (!Prefab) return;
  // Looks like a no-op, but it hands the prefab's material to its projectors. `Active` sets the
  // picture on that material and doesn't pass the material on.
  Prefab->SetMaterial(Prefab->MyMaterial);
  Prefab->Active(Picture, Prefab->GetNode()->Parent());
}

}  // namespace kolvar
