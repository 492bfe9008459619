#pragma once

#include "engine/ui/control.h"

namespace kolvar {

class Image;

/// A number in a range, shown by a filled image, a handle or both. Without a handle it is only a
/// gauge, and fingers do not move it.
class Slider : public Control {
 public:
  float min = 0;
  float max = 1;
  bool whole_numbers = false;
  Ref<Image> fill;   ///< The value grows from the side that this fills from.
  Ref<Rect> handle;  ///< Slides from one end of its parent to the other.
  Action change;     ///< Given the new value, whoever changed it.

  Event<float> Changed;

  float Value() const { return value_; }
  /// Clamps.
  void SetValue(float value);

  std::vector<const Action*> Actions() const override;
  void Join(Widgets& widgets) override;
  void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
  void OnDrag(const Pointer& pointer) override { Follow(pointer); }
  void OnFieldsChanged() override;

  KOLVAR_FIELDS(value_, min, max, whole_numbers, Optional(fill), Optional(handle), change)
  KOLVAR_OPERATIONS(SetValue)

 protected:
  void OnCreate() override { OnFieldsChanged(); }
  bool TakesDrag(Vec2) const override { return true; }

 private:
  int Axis() const;
  /// From a share of the range to a share of the track counted from the left or bottom, and back.
  float AlongTrack(float share) const;
  void Follow(const Pointer& pointer);

  float value_ = 0;
};

}  // namespace kolvar
