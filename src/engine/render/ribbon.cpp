/*
 * Turns rows of points into textured bands, two vertices to a point. Both renderers build knots
 * whose `along` runs from 0 to 1 and pass them to AddBand, which blends width and colour by it. A
 * line measures `along` by distance, a trail by age. The trail gathers its points in OnLateFrame,
 * and Collect only reads them.
 */
#include "engine/render/ribbon.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace kolvar {

KOLVAR_COMPONENT(LineRenderer, Ribbon, Drawable)
KOLVAR_COMPONENT(TrailRenderer, Ribbon, Drawable)

void Ribbon::AddBand(DrawList& list, std::span<const Knot> knots) const {
  if (knots.size() < 2) return;
  std::vector<Vertex> pairs;
  for (size_t i = 0; i < knots.size(); ++i) {
    const auto& [position, along] = knots[i];
    // The heading runs from the previous knot to the next, so corners are evened out; at either
    // end the knot itself stands in for the missing neighbour.
    const Vec3 heading =
        knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
    const Vec3 normal = facing == Facing::Ground ? kUp : list.view().position - position;
    const Vec3 side = Normalized(glm::cross(heading, normal)) *
                      (0.5f * Lerp(width, end_width.value_or(width), along));
    const Rgba8 tint = Rgba8::From(Lerp(color, end_color.value_or(color), along));
    pairs.push_back({position - side, {along, 0}, tint, normal});
    pairs.push_back({position + side, {along, 1}, tint, normal});
  }
  list.Open(Style(texture.Get()), knots[knots.size() / 2].position);
  list.AddStrip(pairs);
}

void LineRenderer::Collect(DrawList& list) const {
  std::vector<Knot> knots;
  float length = 0;
  for (const Vec3& point : points) {
    const Vec3 position = world_space ? point : GetNode()->ToWorld(point);
    if (!knots.empty()) length += glm::distance(position, knots.back().position);
    knots.push_back({position, length});
  }
  // Covers no points, a single point and points that all coincide, and keeps the division below
  // from being by zero.
  if (length == 0) return;
  for (Knot& knot : knots) knot.along /= length;
  AddBand(list, knots);
}

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  const double now = Time::Now();
  // The oldest point stays until its neighbour is spent too, so that the tail fades, not jumps.
  while (!points_.empty() && now - points_[points_.size() > 1 ? 1 : 0].born >= lifetime) {
    points_.pop_front();
  }
  // The exchange stands first so that was_emitting_ is updated even when the trail is empty or
  // switched off.
  const bool continues = std::exchange(was_emitting_, emitting) && !points_.empty();
  if (!emitting) return;

  const Point here{GetNode()->Position(), now, !continues};
  if (continues && here.position == points_.back().position) return;
  // The last point is provisional: while it is nearer than `spacing` to the one before, the new
  // position replaces it. The start of a stroke is never replaced.
  if (continues && points_.size() > 1 && !points_.back().begins_stroke &&
      glm::distance(points_.back().position, points_[points_.size() - 2].position) < spacing) {
    points_.pop_back();
  }
  points_.push_back(here);
}

void TrailRenderer::Collect(DrawList& list) const {
  if (lifetime <= 0) return;
  std::vector<Knot> stroke;
  for (const Point& point : points_) {
    // The stroke may still be empty here; AddBand ignores fewer than two knots.
    if (point.begins_stroke) AddBand(list, std::exchange(stroke, {}));
    stroke.push_back(
        {point.position, Clamp01(static_cast<float>(Time::Now() - point.born) / lifetime)});
  }
  AddBand(list, stroke);
}

}  // namespace kolvar
