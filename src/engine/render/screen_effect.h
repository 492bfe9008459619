#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Works on the finished picture of the camera on its node, usually through `Renderer::Blit`.
/// Enabled effects run in the order of the node's components.
class ScreenEffect : public Component {
 public:
  virtual void Apply(const std::shared_ptr<RenderTexture>& source, const Surface& destination) = 0;
};

}  // namespace kolvar
