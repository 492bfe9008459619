/*
 * Translates between layer names and numbers through the `layers` table of the engine content, and
 * builds bit masks from names.
 */
#include "engine/scene/layers.h"

#include "engine/base/format.h"
#include "engine/content/content.h"

namespace kolvar {
namespace {

const Json& Table() { return Content::Read("engine")["layers"]; }

}  // namespace

int Layers::Index(std::string_view name) {
  const Json* layer = Table().Find(name);
  if (!layer) throw DataError(Format("engine.yaml lists no layer \"{}\"", name));
  // A larger or negative number could not be shifted into a 32-bit mask.
  if (layer->AsInt() < 0 || layer->AsInt() >= kCount) layer->Reject("a layer from 0 to 31");
  return layer->AsInt();
}

std::string Layers::Name(int layer) {
  for (const auto& [name, index] : Table().AsMap()) {
    if (index.AsInt() == layer) return name;
  }
  // Unnamed layers still get a printable name, their number.
  return std::to_string(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  // Layer 3 sets bit value 8; repeated names change nothing.
  for (std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
  return mask;
}

}  // namespace kolvar
