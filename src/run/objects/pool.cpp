/*
 * Fills itself with ItemCount objects picked at random from the templates and hands out one whose
 * node is inactive. GetFree tries random picks first and falls back to walking the list in order,
 * so null means that nothing is free. The taker must activate the object before asking again, or
 * it may be handed out twice.
 */
#include "run/objects/pool.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "run/objects/eo_base.h"

namespace kolvar {

KOLVAR_COMPONENT(Pool)

namespace {

bool IsFree(const Ref<EoBase>& item) { return item && !item->GetNode()->IsActive(); }

}  // namespace

void Pool::Init(const std::vector<Template<EoBase>>& templates) {
  Prefab = templates;
  Items.clear();
  if (templates.empty()) return;
  for (int i = 0; i < ItemCount; ++i) {
    EoBase* item = Random::Pick(Prefab).Instantiate(GetNode());
    Items.emplace_back(item);
    item->Deactive();
  }
}

EoBase* Pool::GetFree() {
  failed_ = false;
  if (!Items.empty()) {
    random_ = Random::Index(Items);
    while (!IsFree(Items[random_])) {
      if (++counter_ > kMaxMisses) {
        failed_ = true;
        break;
      }
      random_ = Random::Index(Items);
    }
    if (!failed_) return Items[random_];
  }
  for (const Ref<EoBase>& item : Items) {
    if (IsFree(item)) return item;
  }
  Log::Warning("Pool:{}, not have enough fish.", GetNode()->Name());
  return nullptr;
}

}  // namespace kolvar
