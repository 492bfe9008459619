#pragma once

#include "core/boot/scene_controller.h"

namespace kolvar {

class BlackPage;

/// The boot object. It and the services below it outlive every scene.
class Core : public SceneController {
 public:
  static inline Ref<Core> Instance;

  Ref<BlackPage> BlackPageRefrence;

  KOLVAR_FIELDS(BlackPageRefrence)

 private:
  void OnSceneCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace kolvar
