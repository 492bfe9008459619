/*
 * Builds sprites around a texture asset, taking border, pivot and scale from the texture's notes.
 * A key the notes lack keeps its default.
 */
#include "engine/render/sprite.h"

#include "engine/content/fields.h"

namespace kolvar {

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
  auto sprite = Create(Asset<Texture>(name));
  sprite->texture.Get();
  const auto read = [&notes = Texture::Notes(name)](std::string_view key, auto& field) {
    if (const Json* value = notes.Find(key)) ReadValue(field, *value, {});
  };
  Vec4 border(0);
  read("border", border);
  read("pivot", sprite->pivot);
  read("pixels_per_unit", sprite->pixels_per_unit);
  // The notes list the border as left, top, right, bottom.
  sprite->border = {border[0], border[1], border[2], border[3]};
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(Asset<Texture> texture, Vec2 pivot) {
  return std::make_shared<Sprite>(Sprite{std::move(texture), pivot});
}

}  // namespace kolvar
