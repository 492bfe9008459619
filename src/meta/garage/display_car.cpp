#include "meta/garage/display_car.h"

#include <cctype>

#include "core/storage/user_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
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

Node* MakeDisplayCar(const CarsDB::CarClass& record, const std::string& unique_id,
                     Node* parent) {
  Node* car = nullptr;
  if (record.Prefab) {
    car = record.Prefab.Instantiate(parent);
  } else {
    car = Node::Create(record.FarsiName, parent);
    Node* body = Node::Create("Body", car);
    auto* renderer = body->Add<MeshRenderer>();
    renderer->mesh = Asset<Mesh>(ModelOf(record.Type));
    renderer->material = Asset<Material>("car_paint");
    const int colour = UserData::GetInt(unique_id + "_MainColor", 0);
    if (HasIndex(record.Colors, colour)) {
      renderer->OwnMaterial()->colors["_Color"] = record.Colors[colour].Color;
    }
    Template<>("meta/car_shadow").Instantiate(car);
  }
  car->SetLocalPosition(Vec3(0));
  car->SetLocalRotation(Quat(1, 0, 0, 0));
  return car;
}

}  // namespace kolvar
