/*
 * Builds materials from maps and, at draw time, turns their state into a shader variant. FromJson
 * starts from a fresh lit material or a copy of the one under "like" and lays the given values
 * over it. Use writes the textures, switches and blend mode as a block of #define lines, asks the
 * shader for the program compiled with them, and has that program take its parameters from this
 * material through the getters, which supply the defaults.
 */
#include "engine/render/material.h"

#include "engine/base/format.h"
#include "engine/content/fields.h"
#include "engine/render/gl/program.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace kolvar {
namespace {

// The first two lie below kLastSolidQueue and the third above it, which decides whether a material
// counts as see-through.
constexpr int kOpaqueQueue = 2000;
constexpr int kCutoutQueue = 2450;
constexpr int kSeeThroughQueue = 3000;

template <typename Map>
typename Map::mapped_type ValueOr(const Map& map, const std::string& name,
                                  const typename Map::mapped_type& otherwise) {
  const auto found = map.find(name);
  return found == map.end() ? otherwise : found->second;
}

template <typename Map>
void ReadParameters(Map& parameters, const Json& given) {
  if (given.IsNull()) return;
  for (const auto& [name, value] : given.AsMap()) {
    // Testing for null before parameters[name] leaves an inherited value as it is and adds no
    // empty entry.
    if (!value.IsNull()) ReadValue(parameters[name], value, {.preload = true});
  }
}

}  // namespace

Material::Serial::Serial() {
  static uint32_t last = 0;
  value = ++last;
}

bool Material::Exists(const std::string& name) { return Content::Has("materials/" + name); }

std::shared_ptr<Material> Material::Load(const std::string& name) {
  try {
    return FromJson(Content::Read("materials/" + name));
  } catch (const DataError& error) {
    throw DataError(Format("materials/{}.yaml: {}", name, error.what()));
  }
}

std::shared_ptr<Material> Material::FromJson(const Json& map) {
  // The parameter maps are taken out of a copy first, so that only the declared fields are left
  // for the last ReadValue.
  Json rest = map;
  const Json base = rest.Take("like");
  // Copying the base keeps the changes below out of the material that others share.
  auto material =
      base.IsNull() ? Create(Asset<Shader>("lit")) : Asset<Material>(base.AsString())->Copy();
  ReadParameters(material->textures, rest.Take("textures"));
  ReadParameters(material->colors, rest.Take("colors"));
  ReadParameters(material->floats, rest.Take("floats"));
  ReadParameters(material->vectors, rest.Take("vectors"));
  ReadParameters(material->tiling, rest.Take("tiling"));
  ReadValue(*material, rest, {.preload = true});
  Renderer::Get().Preload(material);
  return material;
}

std::shared_ptr<Material> Material::Create(Asset<Shader> shader) {
  auto material = std::make_shared<Material>();
  material->shader = std::move(shader);
  return material;
}

const Asset<Texture>& Material::GetTexture(const std::string& name) const {
  // Static because the result is a reference, which must outlive the call.
  static const Asset<Texture> kNone;
  const auto found = textures.find(name);
  return found == textures.end() ? kNone : found->second;
}

Color Material::GetColor(const std::string& name) const {
  return ValueOr(colors, name, name == kMainColor ? kWhite : kClear);
}

float Material::GetFloat(const std::string& name) const { return ValueOr(floats, name, 0); }

Vec4 Material::GetVector(const std::string& name) const {
  // A name missing from `vectors` is looked up among the colors, so a vector parameter can be
  // given in either map.
  const Color color = GetColor(name);
  return ValueOr(vectors, name, {color.r, color.g, color.b, color.a});
}

Vec4 Material::GetTiling(const std::string& texture) const {
  return ValueOr(tiling, texture, {1, 1, 0, 0});
}

void Material::SetTextureScale(const std::string& texture, const Vec2& scale) {
  // Keeps the offset: a scale of (2, 3) on a texture with no tiling stores (2, 3, 0, 0).
  const Vec4 old = GetTiling(texture);
  tiling[texture] = {scale, old.z, old.w};
}

void Material::SetTextureOffset(const std::string& texture, const Vec2& offset) {
  tiling[texture] = {Vec2(GetTiling(texture)), offset};
}

int Material::Queue() const {
  if (queue != 0) return queue;
  if (blend == Blend::Opaque) return kOpaqueQueue;
  return blend == Blend::Cutout ? kCutoutQueue : kSeeThroughQueue;
}

bool Material::NeedsBlending(const Texture* main_texture, bool solid_vertices) const {
  // Only Alpha depends on what is drawn. It goes without blending when vertices, main texture and
  // "_Color" are all opaque; a "_Color" alpha of 0.5 is enough to need it. With no main texture,
  // the other two decide.
  if (blend != Blend::Alpha) return blend == Blend::Additive;
  if (!main_texture) main_texture = GetTexture(kMainTexture).Get();
  return !solid_vertices || (main_texture && !main_texture->opaque()) || GetColor(kMainColor).a < 1;
}

const Program* Material::Use(Device& device, const View& view, const Texture* main_texture,
                             int pass) const {
  if (!shader) return nullptr;
  std::string definitions;
  const auto define = [&](std::string_view name, std::string_view rest = "") {
    definitions.append("#define ").append(name).append(rest) += '\n';
  };
  if (main_texture) define("HAS", kMainTexture);
  for (const auto& [name, texture] : textures) {
    if (texture && !(main_texture && name == kMainTexture)) define("HAS", name);
  }
  for (const std::string& name : defines) define(name);
  for (const Shader::Switch& choice : shader->switches()) {
    // A switch is a float parameter rounded to a whole number, so 1.6 defines it as 2.
    define(choice.definition + ' ', std::to_string(std::lround(GetFloat(choice.parameter))));
  }
  if (fog && view.atmosphere.fog) define("FOG");
  if (blend == Blend::Cutout) define("CUTOUT");
  if (blend == Blend::Additive) define("ADDITIVE");
  if (shader->pass_count() > 1) define("PASS ", std::to_string(pass));

  Program& program = shader->GetProgram(device, definitions);
  if (!program.usable()) return nullptr;
  program.Use(device, view, *this, main_texture);
  return &program;
}

}  // namespace kolvar
