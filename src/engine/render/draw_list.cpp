/*
 * Gathers one camera's geometry, sorts it and draws it in runs that share material and texture.
 * Begin empties the lists, and Open starts an item to which AddQuad and AddStrip append; AddMesh
 * either copies a small part into the same shared vertices or records a placement for the mesh's
 * own buffers. Draw sorts the items, stages the shared vertices once and hands each run to
 * DrawRun. Begin must come first, and the view, materials, textures and meshes must live until
 * Draw returns, since only their addresses are kept.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace kolvar {
namespace {

/// Up to this size, moving a mesh's vertices on the CPU costs less than a draw call of its own.
constexpr uint32_t kMostMergedVertices = 256;

}  // namespace

void DrawList::Begin(const View& view) {
  view_ = &view;
  items_.clear();
  placements_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::Open(const DrawStyle& style, const Vec3& anchor) {
  const Vec3 offset = anchor - view_->position;
  // An offset of (3, 0, 4) with forward (0, 0, 1) gives 4 by depth along the view, but 5 by plain
  // distance.
  const float depth = view_->sort_by_depth ? glm::dot(offset, view_->forward) : glm::length(offset);
  // A depth that is not a number would break the ordering that the sorts rely on, so it becomes 0.
  // The item starts at the present end of the indices and owns what is appended next.
  items_.push_back({.style = style,
                    .queue = style.material->Queue(),
                    .depth = std::isnan(depth) ? 0 : depth,
                    .first_index = static_cast<uint32_t>(indices_.size())});
}

void DrawList::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Corners go round the outline but a strip wants pairs, so the last two change places; the
  // triangles come out as a, b, c and a, c, d.
  const Vertex pairs[] = {a, b, d, c};
  AddStrip(pairs);
}

void DrawList::AddStrip(std::span<const Vertex> pairs) {
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), pairs.begin(), pairs.end());
  // Six vertices give two quads and twelve indices. Fewer than four give nothing, and an odd one
  // at the end is left out.
  for (uint32_t at = first; at + 3 < vertices_.size(); at += 2) {
    indices_.insert(indices_.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    // Counts towards the item opened last, so an item's geometry must be complete before the next
    // Open.
    items_.back().index_count += 6;
  }
}

void DrawList::AddMesh(const DrawStyle& style, const Mesh& mesh, size_t part,
                       const Mat4& world_from_model, const Color& tint) {
  Open(style, world_from_model * Vec4(mesh.centre(), 1));
  Item& item = items_.back();
  const Mesh::Part& range = mesh.parts()[part];
  const Vec4 tint_vector(tint.r, tint.g, tint.b, tint.a);
  item.index_count = range.index_count;
  // A vertex's bytes cannot hold a tint that brightens.
  if (range.vertex_count <= kMostMergedVertices && std::max({tint.r, tint.g, tint.b}) <= 1) {
    // The item's mesh stays null and its first index from Open stays right, because the part lands
    // at the end of the shared indices.
    Merge(mesh, part, world_from_model, glm::clamp(tint_vector, 0.f, 1.f));
    return;
  }
  item.mesh = &mesh;
  // Replaces the start that Open took from the shared indices: this one counts within the mesh's
  // own.
  item.first_index = range.first_index;
  item.placement = static_cast<uint32_t>(placements_.size());
  placements_.push_back({world_from_model, tint_vector});
}

void DrawList::Merge(const Mesh& mesh, size_t part, const Mat4& world_from_model,
                     const Vec4& tint) {
  const size_t first_vertex = vertices_.size();
  mesh.AppendPart(part, world_from_model, vertices_, indices_);
  if (tint == Vec4(1)) return;
  for (Vertex& vertex : std::span(vertices_).subspan(first_vertex)) {
    Rgba8& color = vertex.color;
    // Conversion to bytes cuts off the fraction, so adding a half rounds: 255 at a tint of 0.5
    // gives 128. With the tint clamped to 1 the sum stays at or below 255.5 and fits.
    const glm::u8vec4 product(Vec4(color.r, color.g, color.b, color.a) * tint + 0.5f);
    color = {product.r, product.g, product.b, product.a};
  }
}

void DrawList::Draw(Device& device, const std::function<void()>& backdrop) {
  const auto first_see_through = std::stable_partition(
      items_.begin(), items_.end(),
      [](const Item& item) { return item.queue <= Material::kLastSolidQueue; });
  const std::span solids(items_.begin(), first_see_through);
  const std::span see_through(first_see_through, items_.end());
  // Material and texture come before depth so that equal ones lie side by side and form long runs.
  // Within them the nearest goes first, which lets the depth test reject hidden pixels early.
  std::ranges::sort(solids, {}, [](const Item& item) {
    const DrawStyle& style = item.style;
    return std::tuple(item.queue, style.layer, style.order, style.material->serial(),
                      style.texture ? style.texture->serial() : 0, item.mesh != nullptr, item.depth,
                      style.age);
  });
  // Blending depends on order, so material is no key here and runs form only where neighbours
  // happen to match. Depths 2 and 9 sort as -2 and -9, which puts the farther one first.
  const auto far_to_near = [](const Item& item) {
    return std::tuple(item.style.layer, item.style.order, item.queue, -item.depth, item.style.age);
  };
  std::stable_sort(see_through.begin(), see_through.end(),
                   [&](const Item& a, const Item& b) { return far_to_near(a) < far_to_near(b); });
  device.Stage(vertices_);
  DrawItems(device, solids);
  backdrop();
  DrawItems(device, see_through);
}

void DrawList::DrawItems(Device& device, std::span<const Item> items) {
  while (!items.empty()) {
    const Item& first = items.front();
    // Only the presence of a mesh is compared, so different meshes may share a run. The first item
    // matches itself, so a run is never empty and the loop ends.
    const auto end = std::ranges::find_if(items, [&](const Item& item) {
      return item.style.material != first.style.material ||
             item.style.texture != first.style.texture || !item.mesh != !first.mesh;
    });
    DrawRun(device, {items.begin(), end});
    items = {end, items.end()};
  }
}

void DrawList::DrawRun(Device& device, std::span<const Item> run) {
  const DrawStyle& style = run.front().style;
  const Material& material = *style.material;
  const Program* program = material.Use(device, *view_, style.texture);
  if (!program) return;
  // One item that may be see-through makes the whole run count as such, since a run has a single
  // blend state.
  const bool solid = std::ranges::all_of(run, [](const Item& item) { return item.style.solid; });
  DrawState state{.blend = material.NeedsBlending(style.texture, solid),
                  .depth_test = material.depth_test,
                  .depth_write = material.WritesDepth(),
                  .on_surface = !material.WritesDepth(),
                  .faces = material.two_sided ? DrawState::Faces::Both : DrawState::Faces::Front};

  if (!run.front().mesh) {
    run_indices_.clear();
    // Sorting may have scattered the items' indices, so they are copied together for a single
    // call. The vertices stay put, as the indices count from the start of the staged buffer.
    for (const Item& item : run) {
      const auto first = indices_.begin() + item.first_index;
      run_indices_.insert(run_indices_.end(), first, first + item.index_count);
    }
    if (run_indices_.empty()) return;
    // These vertices already hold world positions and their tint, so the model adds nothing.
    program->SetModel(Mat4(1), Vec4(1));
    device.SetState(state);
    device.DrawStaged(run_indices_);
    return;
  }
  for (const Item& item : run) {
    const Placement& placement = placements_[item.placement];
    // Mirroring reverses the winding of every triangle, so the front must be chosen afresh for
    // each placement.
    if (!material.two_sided) {
      state.faces = IsMirrored(placement.world_from_model) ? DrawState::Faces::MirroredFront
                                                           : DrawState::Faces::Front;
    }
    program->SetModel(placement.world_from_model, placement.tint);
    device.SetState(state);
    device.Draw(item.mesh->Upload(device), item.first_index, item.index_count);
  }
}

}  // namespace kolvar
