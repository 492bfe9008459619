/*
 * Ties an animated property to one live object and moves its value in and out as four floats.
 * `AdoptOutsideChange` compares the object with the last value known here and takes differences as
 * the new rest; `Set` writes and remembers a value. Both rely on `last_`, so a write made by `Set`
 * itself is not mistaken for a change from elsewhere.
 */
#include "engine/animation/property.h"

#include "engine/content/component_type.h"

namespace kolvar {
namespace {

using Kind = AnimatedProperty::Kind;

constexpr int kOtherChoice = -1;
/// A value that has been through a world pose comes back a little off.
constexpr float kRoundingError = 0.001f;

}  // namespace

BoundProperty::BoundProperty(const AnimatedProperty& property, Object* target)
    : property_(&property),
      node_(Ref<Node>::Cast(target)),
      component_(Ref<Component>::Cast(target)) {
  if (component_ && !property.field.empty()) {
    // The field must exist in the component's class, as the result of `Find` is dereferenced
    // unchecked.
    field_ = *ComponentType::Of(*component_)->Fields(*component_).Find(property.field);
  }
}

void BoundProperty::AdoptOutsideChange() {
  if (!node_ && !component_) return;
  const Vec4 current = Read();
  for (int axis = 0; axis < 4; ++axis) {
    // The first time there is nothing to compare with, and every axis becomes the rest. Later each
    // axis is judged alone, so moving an object along x leaves the rest of y as it was.
    if (last_) {
      const float last = (*last_)[axis];
      const float change = property_->kind == Kind::Rotation ? AngleBetween(last, current[axis])
                                                             : current[axis] - last;
      if (std::abs(change) < kRoundingError) continue;
    }
    rest_[axis] = current[axis];
  }
  last_ = current;
}

void BoundProperty::Set(Vec4 value) {
  if (last_ == value || (!node_ && !component_)) return;
  last_ = value;
  // Axes that no track drives are read back from the object, so writing the whole vector leaves
  // them alone. A stepped value lies in x alone and needs no merging.
  Vec4 merged = property_->IsStepped() ? value : Read();
  for (int axis = 0; axis < 4; ++axis) {
    if (property_->axes >> axis & 1) merged[axis] = value[axis];
  }
  Write(merged);
}

Vec4 BoundProperty::Read() {
  Vec4 value(0);
  switch (property_->kind) {
    case Kind::Position:
      return Vec4(node_->LocalPosition(), 0);
    case Kind::Scale:
      return Vec4(node_->LocalScale(), 0);
    case Kind::Rotation:
      value = Vec4(node_->LocalEuler(), 0);
      // Brings angles above 180 down by a full turn: 270 becomes -90, while 180 stays.
      return value - 360.f * Vec4(glm::greaterThan(value, Vec4(180)));
    case Kind::Active:
      value.x = node_->IsActive();
      break;
    case Kind::Enabled:
      value.x = component_->IsEnabled();
      break;
    case Kind::Floats:
      for (int axis = 0; axis < field_->type->floats; ++axis) value[axis] = field_->Floats()[axis];
      break;
    case Kind::Choice: {
      const std::vector<Json>& choices = property_->choices;
      const Json shown = field_->Show();
      const auto choice = std::ranges::find(choices, shown);
      // Kept so that `Write` can put back a value that has no index, for which -1 stands.
      if (choice == choices.end()) other_choice_ = shown;
      value.x = choice == choices.end() ? kOtherChoice : choice - choices.begin();
      break;
    }
  }
  return value;
}

void BoundProperty::Write(Vec4 value) {
  switch (property_->kind) {
    case Kind::Position:
      return node_->SetLocalPosition(Vec3(value));
    case Kind::Scale:
      return node_->SetLocalScale(Vec3(value));
    case Kind::Rotation:
      return node_->SetLocalEuler(Vec3(value));
    case Kind::Active:
      return node_->SetActive(value.x != 0);
    case Kind::Enabled:
      return component_->SetEnabled(value.x != 0);
    case Kind::Floats:
      for (int axis = 0; axis < field_->type->floats; ++axis) field_->Floats()[axis] = value[axis];
      break;
    case Kind::Choice:
      field_->Read(value.x == kOtherChoice ? other_choice_
                                           : property_->choices[static_cast<size_t>(value.x)]);
      break;
  }
  // Reached only by Floats and Choice; the other kinds go through setters and have returned.
  component_->OnFieldsChanged();
}

}  // namespace kolvar
