#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl/gl_object.h"

namespace kolvar {

class Material;
class Texture;
struct View;

/// One compiled variant of a shader. Uniforms named `_Name` come from the material and those named
/// `u_name` from the engine.
class Program {
 public:
  /// Compiles both stages of `source`; a failure is logged under `name` and draws nothing.
  Program(Device& device, const std::string& name, const std::string& source);

  bool usable() const { return linked_; }
  /// False once the device that compiled it has gone.
  bool alive() const { return static_cast<bool>(program_); }

  /// `main_texture`, when given, stands in for the material's "_MainTex".
  void Use(Device& device, const View& view, const Material& material, const Texture* main_texture);
  void SetModel(const Mat4& world_from_model, const Vec4& tint) const;

 private:
  struct Parameter {
    enum class Kind { Float, Vector, Tiling, Texture };
    std::string name;  ///< For a tiling, the name of its texture.
    Kind kind;
    int location;
    int texture_unit = 0;
  };

  void FindUniforms();
  void SetView(const View& view);

  GlObject program_;
  bool linked_ = false;
  std::vector<Parameter> parameters_;
  int world_from_model_ = -1, normal_matrix_ = -1, tint_ = -1;
  uint64_t view_serial_ = 0;  ///< The view whose values the program holds.
};

}  // namespace kolvar
