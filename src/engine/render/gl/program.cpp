/*
 * Builds a shader program from one source text and feeds its uniforms from the view, the material
 * and the model. The constructor compiles both stages and, if they link, lists the material
 * parameters that the shader asks for. Use then binds the program and sends the view and those
 * parameters; SetModel writes to whichever program is bound, so it must follow Use. A failed build
 * is logged and leaves the program unlinked instead of throwing.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace kolvar {
namespace {

// A uniform named _RockTiling receives the tiling of the texture _Rock.
constexpr std::string_view kTilingSuffix = "Tiling";
constexpr int kSceneDepthUnit = 0;

/// Returns the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  // The version must be the very first line of a shader, so the source itself cannot contain one.
  // Both stages compile the same text, and the define selects the part for each.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n",
                         stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                         source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char complaint[1024] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
  // Attached even if it did not compile: linking then fails, so the caller has one status to
  // check.
  glAttachShader(program, shader);
  // Only marks the shader; it lives on until the program that it is attached to goes.
  glDeleteShader(shader);
  return complaint;
}

}  // namespace

Program::Program(Device& device, const std::string& name, const std::string& source) {
  const GLuint program = program_.Create(device, GlObject::Kind::Program);
  std::string complaints = Attach(program, GL_VERTEX_SHADER, source);
  complaints += Attach(program, GL_FRAGMENT_SHADER, source);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  linked_ = linked;
  if (linked_) {
    FindUniforms();
  } else {
    char complaint[1024] = "";
    glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
    Log::Error("Shader {}: {}{}", name, complaints, complaint);
  }
}

void Program::FindUniforms() {
  const GLuint program = program_.name();
  // Uniform values go to the program in use, so it is bound before the texture units are set.
  glUseProgram(program);
  // A uniform that the shader lacks has location -1, and setting it does nothing, so shaders may
  // leave these out.
  world_from_model_ = glGetUniformLocation(program, "u_world_from_model");
  normal_matrix_ = glGetUniformLocation(program, "u_normal_matrix");
  tint_ = glGetUniformLocation(program, "u_tint");
  glUniform1i(glGetUniformLocation(program, "u_scene_depth"), kSceneDepthUnit);

  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  // Unit 0 belongs to the scene depth; the shader's own textures take 1, 2 and so on. The units
  // never change, so they are set once here and not on every use.
  int next_unit = kSceneDepthUnit + 1;
  for (GLint index = 0; index < count; ++index) {
    char name[64];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
    // A leading underscore marks a material's parameter. The others, such as those with u_, are
    // set by name elsewhere in this class.
    if (name[0] != '_') continue;
    // The location is looked up under the full name, before a tiling's suffix is cut off below.
    Parameter parameter{name, Parameter::Kind::Vector, glGetUniformLocation(program, name)};
    if (type == GL_SAMPLER_2D) {
      parameter.kind = Parameter::Kind::Texture;
      parameter.texture_unit = next_unit++;
      glUniform1i(parameter.location, parameter.texture_unit);
    } else if (type == GL_FLOAT) {
      parameter.kind = Parameter::Kind::Float;
    } else if (parameter.name.ends_with(kTilingSuffix)) {
      parameter.kind = Parameter::Kind::Tiling;
      parameter.name.resize(parameter.name.size() - kTilingSuffix.size());
    }
    parameters_.push_back(std::move(parameter));
  }
}

void Program::Use(Device& device, const View& view, const Material& material,
                  const Texture* main_texture) {
  glUseProgram(program_.name());
  // A program keeps its uniforms between uses, so the view is sent only when its serial differs. A
  // view whose contents change needs a new serial to be noticed.
  if (view_serial_ != view.serial) SetView(view);
  if (view.scene_depth) {
    glActiveTexture(GL_TEXTURE0 + kSceneDepthUnit);
    glBindTexture(GL_TEXTURE_2D, view.scene_depth);
  }
  for (const Parameter& parameter : parameters_) {
    switch (parameter.kind) {
      case Parameter::Kind::Float:
        glUniform1f(parameter.location, material.GetFloat(parameter.name));
        break;
      case Parameter::Kind::Vector:
        glUniform4fv(parameter.location, 1, glm::value_ptr(material.GetVector(parameter.name)));
        break;
      case Parameter::Kind::Tiling:
        glUniform4fv(parameter.location, 1, glm::value_ptr(material.GetTiling(parameter.name)));
        break;
      case Parameter::Kind::Texture: {
        // The texture passed in replaces the main one alone; all other names still come from the
        // material.
        const Texture* texture = main_texture && parameter.name == Material::kMainTexture
                                     ? main_texture
                                     : material.GetTexture(parameter.name).Get();
        // Binding 0 when there is no texture keeps the unit from showing what an earlier draw left
        // there.
        const GLuint name = texture ? texture->Upload(device) : 0;
        glActiveTexture(GL_TEXTURE0 + parameter.texture_unit);
        glBindTexture(GL_TEXTURE_2D, name);
        break;
      }
    }
  }
}

// Writes to the bound program, so it relies on Use having bound this one.
void Program::SetView(const View& view) {
  view_serial_ = view.serial;
  // Looked up by name each time, which happens once per change of view and not for every draw.
  const auto at = [this](const char* name) { return glGetUniformLocation(program_.name(), name); };
  const auto set_color = [&](const char* name, const Color& color) {
    glUniform3f(at(name), color.r, color.g, color.b);
  };
  glUniformMatrix4fv(at("u_clip_from_world"), 1, GL_FALSE, glm::value_ptr(view.clip_from_world));
  glUniform3fv(at("u_camera_position"), 1, glm::value_ptr(view.position));
  glUniform2f(at("u_clip_range"), view.near_clip, view.far_clip);
  glUniform1f(at("u_time"), view.time);

  const Atmosphere& air = view.atmosphere;
  // The direction may have any length but zero.
  glUniform3fv(at("u_sun_direction"), 1, glm::value_ptr(glm::normalize(air.sun_direction)));
  set_color("u_sun_color", air.sun_color);
  set_color("u_ambient_sky", air.ambient_sky);
  set_color("u_ambient_ground", air.ambient_ground);
  set_color("u_fog_color", air.fog_color);
  // The dot product of this plane with a world position is the fog's share, 0 at its start and 1
  // at its end. Looking along z from the origin with fog from 10 to 30, the plane is (0, 0, 1,
  // -10) / 20, so a point at z = 20 gets 0.5.
  const Vec4 fog_plane(view.forward, -glm::dot(view.forward, view.position) - air.fog_start);
  // The lower bound avoids a division by zero when start and end meet, and turns the fog into a
  // sharp edge.
  const float fog_depth = std::max(air.fog_end - air.fog_start, 0.001f);
  glUniform4fv(at("u_fog_plane"), 1, glm::value_ptr(fog_plane / fog_depth));
}

void Program::SetModel(const Mat4& world_from_model, const Vec4& tint) const {
  glUniformMatrix4fv(world_from_model_, 1, GL_FALSE, glm::value_ptr(world_from_model));
  glUniform4fv(tint_, 1, glm::value_ptr(tint));
  // The normal matrix takes work to derive, so it is skipped for shaders that do not use it.
  if (normal_matrix_ >= 0) {
    glUniformMatrix3fv(normal_matrix_, 1, GL_FALSE, glm::value_ptr(NormalMatrix(world_from_model)));
  }
}

}  // namespace kolvar
