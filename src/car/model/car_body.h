#pragma once

#include <span>
#include <string>
#include <vector>

#include "car/model/car_accessory.h"
#include "car/model/car_look.h"
#include "car/model/car_part.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Material;
class MeshRenderer;
class Texture;

/// A car's rig of named pieces, and how it looks: damage, paint, accessories and sticker.
/// docs/models.md describes the rig.
class CarBody : public Component, public CarLook {
 public:
  CarType MyType = CarType::Peykan_Taxi;
  bool FrontDiffranciel = false;  ///< Front-wheel drive.

  Ref<Node> Base;        ///< The car's root.
  Ref<Node> BodyParent;  ///< Leans in a lane change.
  Ref<Node> Body;        ///< Shakes and nods. Its local -y is forward and +z is up.
  Ref<Node> WheelParent;
  Ref<Animator> Base1Animator;  ///< On `Body`.
  Ref<Animator> Base2Animator;  ///< On `BodyParent`.
  std::vector<Ref<Node>> Wheels, Fenders, Bumpers, Lights, Mirrors, AllParts;
  Ref<Node> Hood, TrunkDoor, NumberPlate_F, NumberPlate_B;
  Ref<Node> ParentOfHood, ParentOfSpoiler;  ///< The mounts for accessories.

  std::vector<Ref<CarPart>> DroppableParts_Main;  ///< Fenders, bumpers, hood, trunk door.
  std::vector<Ref<CarPart>> DroppableParts_Sub;   ///< Mirrors, lights.

  std::vector<Ref<MeshRenderer>> MeshRenderers;
  Asset<Material> NormalMaterial;
  Asset<Material> ClampMaterial;  ///< Cut off at a plane, for the garage's wipe.
  Vec2 StickerTiling{1};
  Vec2 StickerOffset{0};
  float StickerAngle = 0;

  Ref<CarAccessory> CurrentHood, CurrentSpoiler;
  Asset<Texture> HoodCurrentTexture, SpoilerCurrentTexture;
  Color HoodCurrentColor, SpoilerCurrentColor;

  /// The body's own node. A slide turns it, so no animator may.
  Node* BaseTransform() const { return GetNode(); }

  /// Shows the car as it is saved under that id.
  void Init(std::string unique_name);
  /// The same with every part in place.
  void InitForMiniGame(std::string unique_name);

  // Damage (car_body.cpp).

  SavedForCar<int> DropBodyPartCounter{UniqueName, "_DBPCounter"};  ///< Crashes: 1, 2, 3, 1, ...

  void CheckDroppableParts();
  /// Main parts first, as in the next.
  std::vector<CarPart*> AllDroppableParts() const;
  std::vector<CarPart*> AllDamagedParts() const;
  /// From 0 to 1. Each main part weighs as much as all sub parts together.
  float GetBodyHealth() const;
  /// The nearest that is still in place, or none.
  CarPart* GetFreeMainPart(Vec3 point) const;
  CarPart* GetFreeSubPart(Vec3 point) const;

  // Wheels.

  /// By `speed` degrees a second, for this frame.
  void RotateWheels(float speed);
  /// The one with the smallest world x.
  Node* GetBackWheel() const;

  // The look (car_body_look.cpp).

  void InitAccessories();
  /// Also shows it.
  void BuyBodyColor(int index);
  /// Shows one of the record's colours without saving it; one that is not there is ignored.
  void SetTexture(int color_index);
  void SetMaterial(bool is_clamp);
  /// Fits an item, or removes it for `kNone`. Without `save` it is a preview.
  void SetAccessories(CarAccessory::Type type, int index, bool save);
  void SetAccessoryColor(CarAccessory::Type type, int color_index);
  void SetSticker(const Asset<Texture>& sticker);
  void RefreshSticker();
  /// What the body's renderers wear, then the fitted hood and spoiler. Changing them shows on
  /// this car alone.
  std::vector<Asset<Material>> GetMaterial();
  /// Dresses body, hood and spoiler in these three, so that one plane can cut them all.
  void SetClampMaterial(std::span<const Asset<Material>> materials);

  // Rig tools (car_body_rig.cpp), which make a car of a model whose pieces only have names.

  void InitCarParts();
  void AddRigidbodyAndCollider();
  void CheckTypesByName();
  void CheckRigidBodyInter();
  void MakeParentOfHoodSpoiler();
  /// The nearest shown fender, bumper, hood, trunk door or mirror, or none.
  Node* GetFreeBodyPart(Vec3 point) const;
  std::vector<Asset<Material>> GetClampMaterials() const;
  /// The rig needs nothing of these two: its materials are checked as the template loads, and a
  /// car goes with its root.
  void CheckMaterials() {}
  void DestroyYourself() {}

  KOLVAR_FIELDS(MyType, FrontDiffranciel, Base, BodyParent, Body, WheelParent, Base1Animator,
                Base2Animator, Wheels, Fenders, Bumpers, Lights, Mirrors, AllParts, Hood,
                Optional(TrunkDoor), Optional(NumberPlate_F), Optional(NumberPlate_B), ParentOfHood,
                ParentOfSpoiler, DroppableParts_Main, DroppableParts_Sub, MeshRenderers,
                NormalMaterial, ClampMaterial, StickerTiling, StickerOffset, StickerAngle)

 private:
  struct Mount;

  void OnCreate() override;
  void SetUp(std::string unique_name, bool hide_dropped);
  void PrepareMaterials();
  Asset<Texture> StickerOf(int index) const;

  /// `type` is `Hood` or `Spoiler`.
  Mount MountOf(CarAccessory::Type type);
  void Fit(CarAccessory::Type type, int index, bool save);
  Asset<Texture> SavedSticker() const;
  void PutSticker(Material& material, const Asset<Texture>& sticker) const;
  void CheckDroppedPart(Node& piece, std::vector<Ref<CarPart>>& group);

  Asset<Material> normal_, clamp_;  ///< This car's own copies of the two.
  bool shows_clamp_ = false;
  int fitted_hood_ = kNone;  ///< Differs from the saved one during a preview; likewise the next.
  int fitted_spoiler_ = kNone;
  size_t wheels_turned_ = 0;  ///< How many have been given their random first angle.
};

}  // namespace kolvar
