// Tools that turn a model whose pieces only carry names into a car. The shipped cars are rigged
// in their templates; these serve a new model while it is being worked on.
#include <algorithm>

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace kolvar {
namespace {

/// The layer of parts that are still on a car.
constexpr char kPartLayer[] = "Part";

std::string Lowered(const std::string& name) {
  std::string lowered;
  // The character is read as unsigned because std::tolower is undefined for negative values other
  // than EOF. Spaces and tabs at both ends are cut below, so " Hood_A " becomes "hood_a".
  for (unsigned char c : name) lowered += static_cast<char>(std::tolower(c));
  const size_t first = lowered.find_first_not_of(" \t");
  const size_t last = lowered.find_last_not_of(" \t");
  return first == std::string::npos ? std::string() : lowered.substr(first, last - first + 1);
}

bool Has(const std::string& lowered, std::string_view word) {
  return lowered.find(word) != std::string::npos;
}

/// Where the mounts for accessories sit on the body, in its own axes.
constexpr Vec3 kHoodMount{0, -1.2f, 0.03f};
// Forward is -y, so this mount lies as far behind the body's origin as the hood's lies ahead of
// it.
constexpr Vec3 kSpoilerMount{0, 1.2f, 0};

}  // namespace

// Builds a chain of base, car, leaning node and body, with the wheels' node beside the leaning
// one. Names are matched in passes: first the body, then wheels and parts, then number plates,
// which need the bumpers found before. The lists of pieces are added to and not cleared, so they
// should be empty at the start.
void CarBody::InitCarParts() {
  Node& self = *GetNode();
  std::vector<Node*> pieces;
  // Collected before any node is made or moved, so the walk does not meet a changing tree and the
  // new "Body" and "Wheels" nodes are not matched by their names.
  self.ForEachInTree([&](Node& node) {
    if (&node != &self) pieces.push_back(&node);
  });
  std::vector<Node*> taken;
  // Claims a piece once: a later word that also fits its name gets false and leaves it where it
  // is.
  const auto take = [&](Node* node) {
    if (std::ranges::find(taken, node) != taken.end()) return false;
    taken.push_back(node);
    AllParts.push_back(node);
    return true;
  };

  Node* base = Node::Create("Base", self.Parent());
  base->SetPosition(self.Position());
  base->SetRotation(self.Rotation());
  // Created beside the car to take over its pose, then set free, so that the car itself can go
  // under it at the end.
  base->SetParent(nullptr);
  base->Add<CarMovement>()->AddRefrenceByBodyClass(*this);
  Base = base;

  MeshRenderers.clear();
  for (MeshRenderer* renderer : self.GetAllBelow<MeshRenderer>()) MeshRenderers.push_back(renderer);

  // Only pieces with faces of their own count: groups of them may carry the same words.
  const auto shown = [](Node* piece) { return piece->Get<MeshRenderer>() != nullptr; };
  Node* body = nullptr;
  for (Node* piece : pieces) {
    // The first match in tree order wins, and a mere group with "body" in its name is passed over.
    if (!body && shown(piece) && Has(Lowered(piece->Name()), "body")) body = piece;
  }
  if (!body) {
    Log::Warning("{}: no piece is named as the body", self.Path());
    return;
  }
  take(body);
  // Gives up the name "Body" to the leaning node made below.
  body->SetName("Body2");
  Body = body;
  Base1Animator = body->GetOrAdd<Animator>();
  Node* lean = Node::Create("Body", &self);
  // The new node takes the body's pose before the body moves under it, so a lean turns about the
  // body's own origin.
  lean->SetPosition(body->Position());
  lean->SetRotation(body->Rotation());
  body->SetParent(lean);
  BodyParent = lean;
  Base2Animator = lean->GetOrAdd<Animator>();

  Node* wheels = Node::Create("Wheels", &self);
  wheels->SetPosition(body->Position());
  wheels->SetRotation(body->Rotation());
  WheelParent = wheels;

  std::vector<Node*> bumpers;
  for (Node* piece : pieces) {
    const std::string name = Lowered(piece->Name());
    std::vector<Ref<Node>>* group = nullptr;
    // Wheels are tested first and end the round, so "wheel_light" can only become a wheel, never a
    // light.
    if (Has(name, "wheel")) {
      if (shown(piece) && take(piece)) {
        piece->SetParent(wheels);
        Wheels.push_back(piece);
      }
      continue;
    }
    // The four tests are separate, so the last word that fits decides: "bumper_light" is first
    // given to Bumpers, then ends up in Lights.
    if (Has(name, "fender")) group = &Fenders;
    if (Has(name, "bumper")) group = &Bumpers;
    if (Has(name, "light")) group = &Lights;
    if (Has(name, "mirror")) group = &Mirrors;
    if (group) {
      if (take(piece)) {
        piece->SetParent(body);
        group->push_back(piece);
        if (group == &Bumpers) bumpers.push_back(piece);
      }
    } else if (Has(name, "hood") && !Hood && take(piece)) {
      piece->SetParent(body);
      Hood = piece;
    } else if (Has(name, "trunk") && !TrunkDoor && take(piece)) {
      piece->SetParent(body);
      TrunkDoor = piece;
    }
  }
  const auto bumper_at = [&](std::string_view end) -> Node* {
    for (Node* bumper : bumpers) {
      const std::string name = Lowered(bumper->Name());
      // Only the text after the word is searched, because "bumper" has a "b" itself and would
      // always pass for a back one. For "front_bumper_b" that text is "_b", so the "f" of "front"
      // does not count either.
      if (Has(name.substr(name.find("bumper") + 6), end)) return bumper;
    }
    return nullptr;
  };
  // A second pass, since a plate hangs from its bumper and may come before it in the tree.
  for (Node* piece : pieces) {
    const std::string name = Lowered(piece->Name());
    if (!Has(name, "pelak")) continue;
    const std::string end = name.substr(name.find("pelak") + 5);
    Node* front = Has(end, "f") ? bumper_at("f") : nullptr;
    Node* back = Has(end, "b") ? bumper_at("b") : nullptr;
    // "pelak_f" leaves "_f" and so looks for a bumper with an "f" after its word. A plate without
    // a matching bumper stays where it was.
    if (front && !NumberPlate_F && take(piece)) {
      piece->SetParent(front);
      NumberPlate_F = piece;
    } else if (back && !NumberPlate_B && take(piece)) {
      piece->SetParent(back);
      NumberPlate_B = piece;
    }
  }

  self.SetParent(base);
  self.SetName("Car_Entity");
  // Only the local y is kept; x and z go to the car's origin, and the wheels below the node move
  // along with it.
  wheels->SetLocalPosition({0, wheels->LocalPosition().y, 0});
}

// Works on the lists that InitCarParts fills. The two groups are rebuilt from nothing, so a second
// run does not enter a part twice, and colliders and rigid bodies already there are kept.
void CarBody::AddRigidbodyAndCollider() {
  if (Base && !Base->Get<BoxCollider>()) {
    auto* box = Base->Add<BoxCollider>();
    box->FitToMeshes();
    Base->GetOrAdd<RigidBody>()->kinematic = true;
  }
  DroppableParts_Main.clear();
  DroppableParts_Sub.clear();
  // The group decides the weight in GetBodyHealth: a lost fender counts as much as all mirrors and
  // lights together.
  for (const auto& fender : Fenders) CheckDroppedPart(*fender, DroppableParts_Main);
  for (const auto& bumper : Bumpers) CheckDroppedPart(*bumper, DroppableParts_Main);
  if (Hood) CheckDroppedPart(*Hood, DroppableParts_Main);
  if (TrunkDoor) CheckDroppedPart(*TrunkDoor, DroppableParts_Main);
  for (const auto& mirror : Mirrors) CheckDroppedPart(*mirror, DroppableParts_Sub);
  for (const auto& light : Lights) CheckDroppedPart(*light, DroppableParts_Sub);
}

void CarBody::CheckDroppedPart(Node& piece, std::vector<Ref<CarPart>>& group) {
  piece.SetLayer(kPartLayer);
  if (!piece.Get<BoxCollider>()) piece.Add<BoxCollider>()->FitToMeshes();
  // Kinematic, so that gravity does not pull the piece off the car; a rigid body already there
  // keeps its own setting.
  if (!piece.Get<RigidBody>()) piece.Add<RigidBody>()->kinematic = true;
  CarPart* part = piece.GetOrAdd<CarPart>();
  part->FindRefrences();
  group.push_back(part);
  Log::Info("{}: a droppable part", piece.Path());
}

void CarBody::CheckTypesByName() {
  for (CarPart* part : AllDroppableParts()) part->CheckTypeByName();
}

void CarBody::CheckRigidBodyInter() {
  for (CarPart* part : AllDroppableParts()) {
    if (part->MyRigidBody) part->MyRigidBody->interpolation = RigidBody::Interpolation::None;
  }
}

void CarBody::MakeParentOfHoodSpoiler() {
  if (!Body) return;
  const auto make = [&](Ref<Node>& mount, const char* name, Vec3 at) {
    // A mount that is already set keeps its place, so running the tool again does not undo an
    // adjustment.
    if (mount) return;
    Node* node = Node::Create(name, Body);
    node->SetLocalPosition(at);
    node->SetLocalRotation(kNoRotation);
    mount = node;
  };
  make(ParentOfHood, "ParentHood", kHoodMount);
  make(ParentOfSpoiler, "ParentSpoiler", kSpoilerMount);
}

// Goes by whether a node is active, not by CarPart, so it also works before the droppable parts
// are set up. Of pieces equally far, the one gathered first is returned.
Node* CarBody::GetFreeBodyPart(Vec3 point) const {
  std::vector<Node*> shown;
  for (const auto* group : {&Fenders, &Bumpers, &Mirrors}) {
    for (const auto& node : *group)
      if (node && node->IsActive()) shown.push_back(node.Get());
  }
  for (Node* node : {Hood.Get(), TrunkDoor.Get()})
    if (node && node->IsActive()) shown.push_back(node);
  Node* nearest = nullptr;
  for (Node* node : shown) {
    if (!nearest ||
        glm::distance(node->Position(), point) < glm::distance(nearest->Position(), point))
      nearest = node;
  }
  return nearest;
}

}  // namespace kolvar
