#include "meta/garage/display_car.h"

#include <cctype>

#include "engine/base/enum_names.h"
#include "engine/content/template.h"
#include "engine/render/mesh_renderer.h"

namespace kolvar {

namespace {

// The model recipes are named after the car's type in lower case.
std::string ModelOf(CarType type) {
  std::string name = EnumName(type);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "cars/" + name;
}

}  // namespace

Node* MakeDisplayCar(const CarsDB::CarClass& record, const std::string& /*unique_id*/,
                     Node* parent) {
  Node* car = nullptr;
  if (record.Prefab) {
    car = record.Prefab.Instantiate(parent);
  } else {
    car = Node::Create(record.FarsiName, parent);
    Node* body = Node::Create("Body", car);
    body->Add<MeshRenderer>()->mesh = Asset<Mesh>(ModelOf(record.Type));
    Template<>("meta/car_shadow").Instantiate(car);
  }
  car->SetLocalPosition(Vec3(0));
  car->SetLocalRotation(Quat(1, 0, 0, 0));
  return car;
}

}  // namespace kolvar
