#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kolvar {

class Json;
class Program;
struct View;

/// A shader and the values of its parameters: `materials/NAME.yaml`, or a map written in place.
class Material {
 public:
  enum class Blend { Opaque, Cutout, Alpha, Additive };

  static inline const std::string kMainTexture = "_MainTex";
  static inline const std::string kMainColor = "_Color";
  /// Higher queues are see-through: drawn after the sky, from back to front.
  static constexpr int kLastSolidQueue = 2500;

  static bool Exists(const std::string& name);
  static std::shared_ptr<Material> Load(const std::string& name);
  static std::shared_ptr<Material> FromJson(const Json& map);
  static std::shared_ptr<Material> Create(Asset<Shader> shader);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  Asset<Shader> shader;
  Blend blend = Blend::Opaque;
  int queue = 0;  ///< Lower is drawn first; 0 follows `blend`: 2000, 2450, 3000, 3000.
  bool two_sided = false;
  bool depth_test = true;
  bool fog = true;
  std::vector<std::string> defines;  ///< Switch parts of the shader on.
  KOLVAR_FIELDS(shader, blend, queue, two_sided, depth_test, fog, defines)

  // Parameters by name, to be assigned freely: `material.floats["_Mode"] = 1`.
  std::map<std::string, Asset<Texture>> textures;
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  std::map<std::string, Vec4> vectors;
  std::map<std::string, Vec4> tiling;  ///< For each texture: scale in xy, offset in zw.

  // A parameter that was never set reads as none or 0, "_Color" as white and a scale as 1.
  const Asset<Texture>& GetTexture(const std::string& name) const;
  Color GetColor(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  Vec4 GetVector(const std::string& name) const;
  Vec4 GetTiling(const std::string& texture) const;
  void SetTextureScale(const std::string& texture, const Vec2& scale);
  void SetTextureOffset(const std::string& texture, const Vec2& offset);

  int Queue() const;
  bool WritesDepth() const { return blend == Blend::Opaque || blend == Blend::Cutout; }
  bool NeedsBlending(const Texture* main_texture, bool solid_vertices) const;
  uint32_t serial() const { return serial_.value; }

  /// Readies the device to draw with it; none when its shader is broken.
  const Program* Use(Device& device, const View& view, const Texture* main_texture,
                     int pass = 0) const;

 private:
  /// Orders materials the same way in every run, as addresses would not. A copy gets its own.
  struct Serial {
    Serial();
    Serial(const Serial&) : Serial() {}
    Serial& operator=(const Serial&) { return *this; }
    uint32_t value;
  };

  Serial serial_;
};

}  // namespace kolvar
