#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace kolvar {

/// Deals its node's box out to the active children as cells. Each child is then anchored in its
/// cell as it would be in a parent, and its position is still an offset.
class Layout : public Widget {
 public:
  /// Where the children gather when there is room to spare. `Start` is where the first one goes.
  enum class Gather { Start, Center, End };

  Insets padding;

  /// The size that holds the children. `given` holds the sides that are settled, the others 0.
  virtual Vec2 NaturalSize(Vec2 given) const = 0;
  /// One for each child. An inactive child takes no room.
  virtual std::vector<Box> Cells(const Box& box) const = 0;

  void Join(Widgets& widgets) override {
    if (IsEnabled()) widgets.layout = this;
  }
};

/// Children one after another. Those that stretch along the line share what the others leave.
/// A text with no `Rect` takes the room it needs, and shrinks when the line is too full.
class LineLayout : public Layout {
 public:
  float spacing = 8;
  Gather gather = Gather::Center;

  Vec2 NaturalSize(Vec2 given) const override;
  std::vector<Box> Cells(const Box& box) const override;

 protected:
  virtual int Axis() const = 0;
  /// Whether the first child is at the right or top end.
  virtual bool StartsHigh() const = 0;

 private:
  struct Need {
    Vec2 size{0};
    bool active = false;
    bool stretches = false;
    bool yields = false;  ///< Gives up room when there is too little.
  };

  std::vector<Need> Needs(float breadth) const;
  float Length(const std::vector<Need>& needs) const;
  void Squeeze(std::vector<Need>& needs, float room) const;
};

class Row : public LineLayout {
 public:
  bool right_to_left = true;

  KOLVAR_FIELDS(spacing, padding, gather, right_to_left)

 private:
  int Axis() const override { return 0; }
  bool StartsHigh() const override { return right_to_left; }
};

class Column : public LineLayout {
 public:
  bool bottom_up = false;

  KOLVAR_FIELDS(spacing, padding, gather, bottom_up)

 private:
  int Axis() const override { return 1; }
  bool StartsHigh() const override { return !bottom_up; }
};

/// Equal cells in rows from the top, the whole block centred between the sides.
class Grid : public Layout {
 public:
  Vec2 cell{100};
  Vec2 spacing{8};
  int columns = 0;  ///< 0 for as many as fit.
  bool right_to_left = true;

  Vec2 NaturalSize(Vec2 given) const override;
  std::vector<Box> Cells(const Box& box) const override;

  KOLVAR_FIELDS(cell, spacing, padding, columns, right_to_left)

 private:
  int ColumnsIn(float width) const;
};

/// What each child of a node is placed in: its cell, or the whole box where there is no layout.
class ChildAreas {
 public:
  ChildAreas(const Widgets& widgets, const Box& box)
      : box_(box), cells_(widgets.layout ? widgets.layout->Cells(box) : std::vector<Box>()) {}

  const Box& operator[](size_t child) const { return cells_.empty() ? box_ : cells_[child]; }

 private:
  Box box_;
  std::vector<Box> cells_;
};

}  // namespace kolvar
