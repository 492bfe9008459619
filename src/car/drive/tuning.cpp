#include "car/drive/tuning.h"

namespace kolvar {

const NecessaryInfo& Tuning() {
  if (NecessaryInfo::Instance) return *NecessaryInfo::Instance;
  // Never destroyed: the game's objects outlive no static.
  static const NecessaryInfo* defaults = new NecessaryInfo();
  return *defaults;
}

}  // namespace kolvar
