#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

class EoBase;

/// The ready-made objects of one kind, so that nothing is made while a run plays. A member is busy
/// while its node is switched on.
class Pool : public Component {
 public:
  std::vector<Template<EoBase>> Prefab;
  std::vector<Ref<EoBase>> Items;  ///< In the order they were made.
  int ItemCount = 20;

  /// Makes `ItemCount` members, each of a template drawn at random, and frees each at once.
  void Init(const std::vector<Template<EoBase>>& templates);
  /// A random free member, or none. It is not reserved: spawning it makes it busy.
  EoBase* GetFree();

  KOLVAR_FIELDS(ItemCount)

 private:
  /// Random picks that may miss before the pool scans instead, over its whole life.
  static constexpr int kMaxMisses = 30;

  int counter_ = 0;  ///< Picks that found a busy member, never reset.
  int random_ = 0;
  bool failed_ = false;
};

}  // namespace kolvar
