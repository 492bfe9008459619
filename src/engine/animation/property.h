#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace kolvar {

/// One bit for each of a value's four components.
using Axes = unsigned;

/// Something of a node or a component that tracks can drive. Every value is four numbers: a
/// switch is 0 or 1, and a field that is not made of floats is an index into `choices`.
struct AnimatedProperty {
  enum class Kind { Position, Rotation, Scale, Active, Enabled, Floats, Choice };

  bool IsStepped() const {
    return kind == Kind::Active || kind == Kind::Enabled || kind == Kind::Choice;
  }

  Kind kind = Kind::Position;
  std::string field;
  Axes axes = 0;  ///< Those that any track drives. The others are never written.
  std::vector<Json> choices;
};

/// A property of one particular object, with the value it has when no track drives it.
class BoundProperty {
 public:
  BoundProperty(const AnimatedProperty& property, Object* target);

  Vec4 Rest() const { return rest_; }
  /// Whatever else has changed the value since it was last set has thereby set a new rest.
  void AdoptOutsideChange();
  /// Touches the object only when the value differs from the last one.
  void Set(Vec4 value);

 private:
  Vec4 Read();
  void Write(Vec4 value);

  const AnimatedProperty* property_;
  Ref<Node> node_;
  Ref<Component> component_;
  std::optional<Field> field_;
  Json other_choice_;  ///< The value that the field had when it was none of the choices.
  Vec4 rest_{0};
  std::optional<Vec4> last_;
};

}  // namespace kolvar
