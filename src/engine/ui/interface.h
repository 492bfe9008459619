#pragma once

#include <vector>

#include "engine/ui/pointer_router.h"
#include "engine/ui/widget.h"

namespace kolvar {

class Batch2D;

/// An active interface node, laid out. It holds only until the tree next changes.
struct Element {
  Node* node;
  Widgets widgets;
  Box box;  ///< In the node's space.
  Inherited inherited;
  Control* control;  ///< Its own, or the nearest above it.

  /// The part of the screen where it shows; empty when it does not.
  Box Visible() const;
  bool IsInteractable() const;
};

/// The element that takes a finger at a screen point; none where the finger passes through.
const Element* ElementAt(const std::vector<Element>& elements, Vec2 point);

/// The service behind all canvases: it lays them out, draws them and hands them the input.
class Interface : public Object {
 public:
  static Interface& Get();

  Interface();

  void Add(Canvas& canvas);

  /// Lays out every enabled canvas, and gives the nodes from back to front.
  std::vector<Element> Arrange();

  PointerRouter& Router() { return router_; }

 private:
  void Draw(Batch2D& batch);

  std::vector<Ref<Canvas>> canvases_;
  size_t last_count_ = 0;
  PointerRouter router_;
};

}  // namespace kolvar
