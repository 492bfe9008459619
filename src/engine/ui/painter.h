#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace kolvar {

class Batch2D;
class Material;
class Texture;
struct Vertex2D;

/// Draws for one node, in that node's space.
class Painter {
 public:
  Painter(Batch2D& batch, const Node& node, const Inherited& inherited);

  /// Leaves the batch as it was before any painter used it.
  static void Finish(Batch2D& batch);

  /// Null for the usual one. Whatever is greyed stays grey.
  void Use(const Material* material);
  /// Moves what is drawn from now on, in screen pixels.
  void Shift(Vec2 pixels) { origin_ += pixels; }
  /// The move, in the node's space, that puts `point` on a whole pixel. 0 for a turned node.
  Vec2 SnapOf(Vec2 point) const;

  /// A null texture draws plain colour.
  void Quad(const Texture* texture, const Box& box, const Box& uv, Color color);
  void Quad(const Texture* texture, std::array<Vertex2D, 4> corners);
  /// A fan around its first point. The points are shares of `box`, and of `uv`.
  void Fan(const Texture* texture, const Box& box, const Box& uv, Color color,
           std::span<const Vec2> points);

 private:
  Vec2 ToScreen(Vec2 point) const { return origin_ + axes_ * point; }

  Batch2D& batch_;
  glm::mat2 axes_;
  Vec2 origin_;
  float opacity_;
  bool grey_;
};

}  // namespace kolvar
