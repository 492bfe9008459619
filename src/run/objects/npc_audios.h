#pragma once

#include <vector>

#include "core/tables/game_types.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

class NpcVoice;

/// Gives all figures of one kind one shared voice, so that they share its queue of lines.
class NpcAudios : public Component {
 public:
  struct AC {
    NpcAvatarType Type = NpcAvatarType::DokhtarBache;
    Ref<NpcVoice> Voice;
  };

  static inline Ref<NpcAudios> Instance;

  std::vector<AC> Voices;  ///< In the order they were made.

  /// The voice of kind `t`, made from `v` when the kind has none yet.
  NpcVoice* GetVoice(NpcAvatarType t, const Template<NpcVoice>& v);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kolvar
