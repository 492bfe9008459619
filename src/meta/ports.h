#pragma once

#include "engine/scene/object.h"

// What the menus ask of the layers above. The higher class implements a port and points
// `Attached` at itself when it is created; an empty port means "not there".
namespace kolvar {

/// How far the player has come in the story.
class StoryProgressPort {
 public:
  static inline Ref<StoryProgressPort> Attached;

  /// The story's last episode is over.
  virtual bool IsEnd() const = 0;

 protected:
  ~StoryProgressPort() = default;
};

}  // namespace kolvar
