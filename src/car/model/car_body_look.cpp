/*
 * Dresses the car: paint and sticker go into the body's own two material copies, while hood and
 * spoiler are separate accessories with copies of their own. PrepareMaterials has to run first,
 * since painting skips a copy that is not there. Both copies receive each paint and sticker, so
 * changing between normal and clamp loses neither. Fit places an accessory and SetAccessoryColor
 * paints it, both through a Mount that stands for either slot.
 */
#include "car/model/car_body.h"

#include "core/tables/cars_db.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace kolvar {
namespace {

const std::string kSticker = "_Sticker";
const std::string kAngle = "_Angle";

// An index outside the table, negative ones included, gives null, so callers have one pointer to
// test.
const CarsDB::CarAccessoryData* RecordOf(const std::vector<CarsDB::CarAccessoryData>& records,
                                         int index) {
  return index >= 0 && index < static_cast<int>(records.size()) ? &records[index] : nullptr;
}

Asset<Material> FirstMaterialOf(const CarAccessory* accessory) {
  if (!accessory) return nullptr;
  for (const auto& renderer : accessory->MeshRenderers) {
    if (renderer) return renderer->SharedMaterial();
  }
  return nullptr;
}

}  // namespace

// Holds references, so a write through it reaches the car's own fields and saved values; it must
// not outlive the car. `index` is the saved choice and `fitted` the one shown, and they part
// during a preview.
struct CarBody::Mount {
  Node* anchor;
  Node* carrier;
  Ref<CarAccessory>& current;
  Asset<Texture>& texture;
  Color& color;
  SavedForCar<int>& index;
  SavedForCar<int>& color_index;
  int& fitted;
  const std::vector<CarsDB::CarAccessoryData>& records;
};

// A type other than `Spoiler` gets the hood's slot, so callers sort out the rest first. The braces
// fill Mount by position: swapping the two saved indexes would still compile, as they share a
// type.
CarBody::Mount CarBody::MountOf(CarAccessory::Type type) {
  const CarsDB& table = *CarsDB::Instance;
  if (type == CarAccessory::Type::Spoiler) {
    return {ParentOfSpoiler,          TrunkDoor,           CurrentSpoiler,
            SpoilerCurrentTexture,    SpoilerCurrentColor, CurrentSpoilerIndex,
            CurrentSpoilerColorIndex, fitted_spoiler_,     table.Spoilers};
  }
  return {ParentOfHood,
          Hood,
          CurrentHood,
          HoodCurrentTexture,
          HoodCurrentColor,
          CurrentHoodIndex,
          CurrentHoodColorIndex,
          fitted_hood_,
          table.Hoods};
}

void CarBody::PrepareMaterials() {
  // Each car paints its own copies, so that two cars of one model keep their own colours.
  normal_ = NormalMaterial ? NormalMaterial->Copy() : nullptr;
  clamp_ = ClampMaterial ? ClampMaterial->Copy() : nullptr;
  // Puts the new copies on the renderers; without it, painting the copies would not show.
  SetMaterial(shows_clamp_);
}

void CarBody::InitAccessories() {
  LoadAccesoriesData();
  if (CurrentHoodIndex != kNone) SetAccessories(CarAccessory::Type::Hood, CurrentHoodIndex, false);
  if (CurrentSpoilerIndex != kNone)
    SetAccessories(CarAccessory::Type::Spoiler, CurrentSpoilerIndex, false);
  SetAccessories(CarAccessory::Type::Sticker, CurrentStickerIndex, false);
}

void CarBody::BuyBodyColor(int index) {
  // Qualified, because the plain name would call this method again without end.
  CarLook::BuyBodyColor(index);
  SetTexture(index);
}

void CarBody::SetTexture(int color_index) {
  const CarsDB::CarClass* record = CarsDB::Instance->GetCar(MyType);
  if (!record || color_index < 0 || color_index >= static_cast<int>(record->Colors.size())) return;
  const CarsDB::CarClass::CarColor& paint = record->Colors[color_index];
  for (Material* material : {normal_.Get(), clamp_.Get()}) {
    if (!material) continue;
    // A paint with a picture of its own shows it; a plain one is its colour.
    if (paint.Tex) {
      material->textures[Material::kMainTexture] = paint.Tex;
      // White replaces the last plain colour, which would otherwise stay on together with the
      // picture.
      material->colors[Material::kMainColor] = kWhite;
    } else {
      // The picture of an earlier paint has to go, or it would remain under the plain colour.
      material->textures.erase(Material::kMainTexture);
      material->colors[Material::kMainColor] = paint.Color;
    }
  }
  SetMaterial(shows_clamp_);
}

void CarBody::SetMaterial(bool is_clamp) {
  shows_clamp_ = is_clamp;
  const Asset<Material>& dress = is_clamp ? clamp_ : normal_;
  for (const auto& renderer : MeshRenderers) {
    if (renderer && dress) renderer->material = dress;
  }
  if (CurrentHood) {
    CurrentHood->SetMaterial(is_clamp);
    // The body remembers the accessory's colour and hands it over again at each change of
    // material.
    CurrentHood->SetMaterialColor(HoodCurrentColor);
  }
  if (CurrentSpoiler) {
    CurrentSpoiler->SetMaterial(is_clamp);
    CurrentSpoiler->SetMaterialColor(SpoilerCurrentColor);
  }
  // Also ends a sticker preview: any repaint or change of material brings the saved sticker back.
  SetSticker(SavedSticker());
}

void CarBody::SetAccessories(CarAccessory::Type type, int index, bool save) {
  switch (type) {
    case CarAccessory::Type::Sticker:
      if (save) CurrentStickerIndex = index;
      // An empty texture takes the sticker off.
      SetSticker(index == kNone ? Asset<Texture>() : StickerOf(index));
      return;
    case CarAccessory::Type::Hood:
    case CarAccessory::Type::Spoiler:
      Fit(type, index, save);
      return;
    case CarAccessory::Type::Coloring:
      return;
  }
}

// Previewing spoiler 2 while 0 is saved sets `fitted` to 2 and leaves the saved index at 0. The
// colour, by contrast, goes through the saved colour index even in a preview.
void CarBody::Fit(CarAccessory::Type type, int index, bool save) {
  Mount mount = MountOf(type);
  if (save) mount.index = index;
  // The old item goes before the new one is looked up, so an index without a record or prefab
  // leaves the slot bare and `fitted` at kNone.
  if (mount.current) mount.current->GetNode()->Destroy();
  mount.current = nullptr;
  mount.fitted = kNone;
  if (index == kNone) return;

  const CarsDB::CarAccessoryData* record = RecordOf(mount.records, index);
  if (!record || !record->Prefab) {
    Log::Warning("{}: there is no accessory {} to fit", GetNode()->Path(), index);
    return;
  }
  auto* accessory = record->Prefab.Instantiate()->Get<CarAccessory>();
  if (!accessory) {
    Log::Error("{}: accessory {} has no CarAccessory", GetNode()->Path(), index);
    return;
  }
  accessory->Init(mount.anchor, mount.carrier);
  mount.current = accessory;
  // Has to be set before the colour is put on, because SetAccessoryColor finds the record through
  // it.
  mount.fitted = index;
  accessory->SetMaterial(shows_clamp_);
  const Asset<Material> clamp = accessory->ClampMaterial;
  // Kept for SetClampMaterial, which has to show the accessory's picture on a material handed in
  // from outside.
  mount.texture = clamp ? clamp->GetTexture(Material::kMainTexture) : Asset<Texture>();
  SetAccessoryColor(type, mount.color_index);
}

void CarBody::SetAccessoryColor(CarAccessory::Type type, int color_index) {
  if (type != CarAccessory::Type::Hood && type != CarAccessory::Type::Spoiler) return;
  Mount mount = MountOf(type);
  // Stored even when nothing is fitted, so that the next Fit puts this colour on.
  mount.color_index = color_index;
  const CarsDB::CarAccessoryData* record = RecordOf(mount.records, mount.fitted);
  if (!mount.current || !record || record->Colors.empty()) return;
  // A choice carried over from an item with more colours falls back to the first: index 4 on a
  // record with three colours becomes 0, and 0 is stored as well.
  if (color_index < 0 || color_index >= static_cast<int>(record->Colors.size())) {
    color_index = 0;
    mount.color_index = 0;
  }
  mount.color = record->Colors[color_index].Color;
  mount.current->SetColor(record->Colors[color_index]);
}

Asset<Texture> CarBody::StickerOf(int index) const {
  const CarsDB::CarAccessoryData* record = RecordOf(CarsDB::Instance->Stickers, index);
  if (!record || record->Colors.empty()) return nullptr;
  return record->Colors.front().Texture;
}

Asset<Texture> CarBody::SavedSticker() const { return StickerOf(CurrentStickerIndex); }

void CarBody::PutSticker(Material& material, const Asset<Texture>& sticker) const {
  if (!sticker) {
    material.textures.erase(kSticker);
    return;
  }
  // Offset, scale and angle belong to the car, so one sticker picture can sit differently on each
  // model.
  material.SetTextureOffset(kSticker, StickerOffset);
  material.SetTextureScale(kSticker, StickerTiling);
  material.floats[kAngle] = StickerAngle;
  material.textures[kSticker] = sticker;
}

void CarBody::SetSticker(const Asset<Texture>& sticker) {
  // All the body's renderers share the car's own copy, which is the one shown.
  for (Material* material : {normal_.Get(), clamp_.Get()}) {
    if (material) PutSticker(*material, sticker);
  }
}

void CarBody::RefreshSticker() { SetSticker(SavedSticker()); }

// The body adds one entry for each live renderer, so the same copy can appear several times.
// Accessories follow at the end, and a missing hood leaves no gap before the spoiler.
std::vector<Asset<Material>> CarBody::GetMaterial() {
  std::vector<Asset<Material>> materials;
  for (const auto& renderer : MeshRenderers) {
    if (renderer) materials.push_back(renderer->SharedMaterial());
  }
  for (const CarAccessory* accessory : {CurrentHood.Get(), CurrentSpoiler.Get()}) {
    if (Asset<Material> first = FirstMaterialOf(accessory)) materials.push_back(first);
  }
  return materials;
}

// Changes the caller's materials in place and leaves shows_clamp_ alone, so the next SetMaterial
// puts the car's own copies back on. Slots are fixed: 0 for the body, 1 for the hood, 2 for the
// spoiler. An accessory whose slot is absent or null keeps what it wears.
void CarBody::SetClampMaterial(std::span<const Asset<Material>> materials) {
  if (materials.empty() || !normal_) return;
  for (const auto& material : materials) {
    if (!material) continue;
    material->textures[Material::kMainTexture] = normal_->GetTexture(Material::kMainTexture);
    material->colors[Material::kMainColor] = normal_->GetColor(Material::kMainColor);
    // The assignment above makes an entry even for an empty picture; a plainly painted car must
    // have none, as in SetTexture.
    if (!normal_->GetTexture(Material::kMainTexture))
      material->textures.erase(Material::kMainTexture);
  }
  // Only the body wears the sticker, so the other slots go without it.
  PutSticker(*materials[0], SavedSticker());
  for (const auto& renderer : MeshRenderers) {
    if (renderer) renderer->material = materials[0];
  }
  const auto dress = [&](CarAccessory* accessory, size_t slot, const Asset<Texture>& texture,
                         Color color) {
    if (!accessory || slot >= materials.size() || !materials[slot]) return;
    if (texture) materials[slot]->textures[Material::kMainTexture] = texture;
    materials[slot]->colors[Material::kMainColor] = color;
    for (const auto& renderer : accessory->MeshRenderers) {
      if (renderer) renderer->material = materials[slot];
    }
  };
  dress(CurrentHood, 1, HoodCurrentTexture, HoodCurrentColor);
  dress(CurrentSpoiler, 2, SpoilerCurrentTexture, SpoilerCurrentColor);
}

// The first entry is there even if the car has no clamp copy, while an accessory without a live
// renderer is left out.
std::vector<Asset<Material>> CarBody::GetClampMaterials() const {
  std::vector<Asset<Material>> materials{clamp_};
  for (const CarAccessory* accessory : {CurrentHood.Get(), CurrentSpoiler.Get()}) {
    if (Asset<Material> first = FirstMaterialOf(accessory)) materials.push_back(first);
  }
  return materials;
}

}  // namespace kolvar
