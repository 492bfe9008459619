#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class Camera;

/// The split-screen replay of a crash or an arrest. Its node is on only while a replay runs.
class GamePlay_SlowCamera : public Component {
 public:
  struct Layout {
    struct Cam {
      Ref<kolvar::Camera> Camera;
      Vec4 Rect{0, 0, 1, 1};  ///< Its viewport: left, bottom, width and height.

      KOLVAR_FIELDS(Camera, Rect)
    };

    std::vector<Cam> Cams;

    KOLVAR_FIELDS(Cams)
  };

  std::vector<Layout> Layouts;
  Vec3 Offset{0}, Offset2{0}, Offset3{0};  ///< Added to what the first, second and third aim at.
  std::vector<Ref<Node>> AllCamera;        ///< Of all layouts, each once.

  /// Aims a random layout's cameras at random `poses`, for `time` seconds of game time.
  void Active(float time, Callback<> on_end, const std::vector<Vec3>& poses);
  void Deactive();
  /// Fills `AllCamera`.
  void SetRefrences();

  KOLVAR_FIELDS(Layouts, Offset, Offset2, Offset3)

 private:
  void OnCreate() override { SetRefrences(); }

  const Layout& PickLayout(size_t pose_count) const;

  Callback<> end_action_;
};

/// Keeps a camera aimed at the run's `SlowMotionPos`.
class GamePlay_SlowCamera_LookAter : public Component {
 public:
  Vec3 Offset{0};

  KOLVAR_FIELDS(Offset)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
