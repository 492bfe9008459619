#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_set>

#include "engine/render/gl/gl_object.h"
#include "engine/render/surface.h"
#include "engine/render/vertex.h"

namespace kolvar {

class OffscreenContext;

/// The switches of one draw call.
struct DrawState {
  enum class Faces { Both, Front, MirroredFront };

  bool blend = false;
  bool depth_test = false;
  bool depth_write = false;
  bool on_surface = false;  ///< Wins the depth test against a surface that it lies in.
  Faces faces = Faces::Both;

  bool operator==(const DrawState&) const = default;
};

/// The graphics context: its targets, its switches and its draw calls.
class Device {
 public:
  enum class Context { Offscreen, Current };

  explicit Device(Context context);
  ~Device();

  /// Confines drawing and clearing to `surface`, and lifts the clip rectangle.
  void SetSurface(const Surface& surface);
  /// `clip` is relative to the surface's corner.
  void SetClip(const std::optional<PixelRect>& clip);
  void SetState(const DrawState& state);
  void Clear(const std::optional<Color>& color, bool depth);

  /// Draws triangles straight from memory.
  void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  /// Sends vertices once for the many `DrawStaged` calls that pick triangles out of them.
  void Stage(std::span<const Vertex> vertices);
  void DrawStaged(std::span<const uint32_t> indices);
  /// Draws triangles of an uploaded mesh.
  void Draw(const GlObject& vertex_array, uint32_t first_index, uint32_t index_count);
  /// Covers the surface; texture coordinates run from 0 to 1 across it.
  void DrawCover();
  /// Copies colours between surfaces of one size, resolving multiple samples.
  void Copy(const Surface& from, const Surface& to);
  /// Rows from the bottom up, multiplied by their alpha.
  void Read(const Surface& surface, std::span<Rgba8> pixels);
  /// Waits until everything asked for has been drawn.
  void Finish();

  /// Describes `Vertex` to the bound vertex array; `base` is null when a buffer holds the data.
  static void SetVertexLayout(const Vertex* base);

  bool has_float_targets() const { return has_float_targets_; }
  int draw_calls() const { return draw_calls_; }
  void ResetDrawCalls() { draw_calls_ = 0; }

 private:
  friend class GlObject;

  void Apply(const DrawState& state);
  void DrawFrom(uint32_t buffer, const Vertex* base, std::span<const uint32_t> indices);

  std::unique_ptr<OffscreenContext> offscreen_;
  std::unordered_set<GlObject*> objects_;
  GlObject staged_;
  Surface surface_;
  DrawState state_;
  bool has_float_targets_ = false;
  int draw_calls_ = 0;
};

}  // namespace kolvar
