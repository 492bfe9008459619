#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

class Driver;
class DriverController;
class ParticleEmitter;
class Sprite;
class SpriteRenderer;

/// A passenger's parcel, waiting on the pavement for the driver to pick it up.
class DriverController_Shipment : public Component, public ContactListener {
 public:
  Ref<DriverController> Parent;
  Ref<SpriteRenderer> MyRenderer;
  std::vector<Asset<Sprite>> ShipmentSprites;  ///< By the passenger's kind of parcel.

  void Active(Vec3 position, int index);
  void Deactive();

  KOLVAR_FIELDS(Parent, MyRenderer, ShipmentSprites)
  KOLVAR_OPERATIONS(Deactive)

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Takes the driver out of the taxi and back: a streak of light carries him between the seat and
/// the pavement, where the walk buttons move him along a short stretch.
class DriverController : public Component {
 public:
  float SpawnOffsetProCar = 0;  ///< From the taxi's x to where he lands.
  float Length = 8;             ///< Of the stretch that he may walk, centred there.
  Ref<Node> TrailParticleParent;
  Ref<Node> TrailParticlObj;
  Ref<ParticleEmitter> TrailParticle;
  Ref<Node> StartDriverParticle;
  Ref<Node> StartDriverObj;  ///< The puff where he appears.
  Ref<DriverController_Shipment> S;
  float TrailSpeed = 0.2f;  ///< Seconds of flight for each unit.

  Ref<Driver> MyDriver;  ///< A copy of the run's driver, for the pavement.

  /// With the template of the driver figure.
  void Init(const Template<>& driver);
  /// `near` puts him on the pavement on the passengers' side.
  void Active(bool near, bool is_shipment);
  /// `end` hears whether he brought a parcel back.
  void Deactive(Callback<bool> end);
  void ActiveForRefillFuel(Vec3 position);
  void DeactiveForRefillFuel();
  void PickUpShipment();

  void OnClickRight_Down();
  void OnClickRight_Up() { walk_right_ = false; }
  void OnClickLeft_Down();
  void OnClickLeft_Up() { walk_left_ = false; }

  void MoveTrail(Vec3 start, Node* target, Callback<> end);

  /// On the pavement, or refuelling.
  bool IsOut() const;
  /// The stretch that he may walk.
  float MinX() const { return min_x_; }
  float MaxX() const { return max_x_; }

  KOLVAR_FIELDS(SpawnOffsetProCar, Length, TrailParticleParent, TrailParticlObj, TrailParticle,
                StartDriverParticle, StartDriverObj, S, TrailSpeed)
  KOLVAR_OPERATIONS(OnClickRight_Down, OnClickRight_Up, OnClickLeft_Down, OnClickLeft_Up)

 private:
  void OnFrame() override;
  void Walk(float dt);
  void StepTrail(float dt);
  void ReplayAppearEffect();

  bool walk_right_ = false;
  bool walk_left_ = false;
  float min_x_ = 0, max_x_ = 0;
  int shipment_index_ = -1;
  bool is_picked_ = false;

  struct Trail {
    Vec3 start{0};
    Ref<Node> target;
    float clock = 0, seconds = 0;
    Callback<> end;
  };
  std::optional<Trail> trail_;
};

}  // namespace kolvar
