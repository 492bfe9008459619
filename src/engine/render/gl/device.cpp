/*
 * Drives an OpenGL ES 3 context through a remembered surface and a remembered set of switches.
 * Fixed settings are made once in the constructor, and SetState then passes on only changes.
 * Triangles come from memory, from the staged buffer or from an uploaded vertex array, all in one
 * vertex layout. GlObjects enter themselves in a set here, so that the destructor can empty those
 * still alive.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/gl/offscreen_context.h"

namespace kolvar {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Device::Device(Context context) {
  // Must come before the first GL call, which needs a current context. In the other case the
  // caller has to have made one current already.
  if (context == Context::Offscreen) offscreen_ = std::make_unique<OffscreenContext>();
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  has_float_targets_ = extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos;
  glDisable(GL_DITHER);
  // Stays on for good, because clearing ignores the viewport and is held to the surface by the
  // scissor rectangle alone.
  glEnable(GL_SCISSOR_TEST);
  glDepthFunc(GL_LEQUAL);
  // Negative values pull geometry towards the viewer. They take effect only while a state with
  // on_surface is applied.
  glPolygonOffset(-1, -2);
  // Shaders multiply by alpha themselves, so one function both covers and adds light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Goes round SetState, which would find the defaults equal to the remembered state and send
  // nothing.
  Apply(state_);
}

// Release takes the object out of the set, so the loop always starts again from the first. The
// offscreen context is a member and is destroyed only after this body, so the names are deleted
// while it is still current.
Device::~Device() {
  while (!objects_.empty()) (*objects_.begin())->Release();
}

void Device::SetSurface(const Surface& surface) {
  surface_ = surface;
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(surface.area.x, surface.area.y, surface.area.width, surface.area.height);
  SetClip(std::nullopt);
}

// On a surface 100 wide, a clip at 80 with width 50 is cut to 80 to 100, a width of 20. One that
// starts at 120 ends with width 0, and nothing is drawn.
void Device::SetClip(const std::optional<PixelRect>& clip) {
  const PixelRect& area = surface_.area;
  glm::ivec2 low(0), high = area.size();
  if (clip) {
    low = glm::clamp(glm::ivec2(clip->x, clip->y), low, high);
    high = glm::clamp(glm::ivec2(clip->x, clip->y) + clip->size(), low, high);
  }
  glScissor(area.x + low.x, area.y + low.y, high.x - low.x, high.y - low.y);
}

void Device::SetState(const DrawState& state) {
  if (state != state_) Apply(state);
}

void Device::Apply(const DrawState& state) {
  state_ = state;
  Switch(GL_BLEND, state.blend);
  Switch(GL_DEPTH_TEST, state.depth_test);
  Switch(GL_POLYGON_OFFSET_FILL, state.on_surface);
  Switch(GL_CULL_FACE, state.faces != DrawState::Faces::Both);
  // Clockwise triangles face the viewer; a mirrored model turns its own to counter-clockwise.
  glFrontFace(state.faces == DrawState::Faces::MirroredFront ? GL_CCW : GL_CW);
  glDepthMask(state.depth_write);
}

void Device::Clear(const std::optional<Color>& color, bool depth) {
  // Multiplied by alpha to match the blend function: (1, 0.5, 0) at alpha 0.5 clears to (0.5,
  // 0.25, 0).
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  // Clearing obeys the depth mask, so with depth writes off the old depths would remain.
  if (depth) SetState({.depth_test = true, .depth_write = true});
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Device::SetVertexLayout(const Vertex* base) {
  const auto attribute = [base](GLuint location, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(
        location, size, type, type != GL_FLOAT, sizeof(Vertex),
        reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(base) + offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(3, 2, GL_FLOAT, offsetof(Vertex, uv2));
  attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Device::Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  DrawFrom(0, vertices.data(), indices);
}

void Device::Stage(std::span<const Vertex> vertices) {
  if (!staged_) staged_.Create(*this, GlObject::Kind::Buffer);
  glBindBuffer(GL_ARRAY_BUFFER, staged_.name());
  // Replaces the buffer's whole contents, so indices meant for an earlier Stage no longer apply.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
}

void Device::DrawStaged(std::span<const uint32_t> indices) {
  DrawFrom(staged_.name(), nullptr, indices);
}

void Device::DrawFrom(uint32_t buffer, const Vertex* base, std::span<const uint32_t> indices) {
  // Only the default vertex array may read vertices and indices straight from memory, and leaving
  // a mesh's array bound would overwrite its layout.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  SetVertexLayout(base);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                 indices.data());
  ++draw_calls_;
}

void Device::Draw(const GlObject& vertex_array, uint32_t first_index, uint32_t index_count) {
  glBindVertexArray(vertex_array.name());
  // The offset is in bytes: index 30 starts at byte 120.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first_index * sizeof(uint32_t)));
  ++draw_calls_;
}

void Device::DrawCover() {
  // Positions are in clip space, where -1 to 1 spans the viewport.
  const Vertex corners[] = {
      {{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
  const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  Draw(corners, indices);
}

void Device::Copy(const Surface& from, const Surface& to) {
  // Binds the target for both reading and drawing, so the source is bound for reading afterwards.
  // It also lifts the clip, which would otherwise cut the copy.
  SetSurface(to);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
  const PixelRect &a = from.area, &b = to.area;
  glBlitFramebuffer(a.x, a.y, a.x + a.width, a.y + a.height, b.x, b.y, b.x + b.width,
                    b.y + b.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::Read(const Surface& surface, std::span<Rgba8> pixels) {
  SetSurface(surface);
  const PixelRect& area = surface.area;
  // The span must hold width times height pixels. At four bytes each, rows meet the default
  // alignment and have no padding between them.
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Device::Finish() { glFinish(); }

}  // namespace kolvar
