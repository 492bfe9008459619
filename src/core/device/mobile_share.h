#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Material;
class Sprite;

/// Passes pictures on. On a desktop a shared picture is saved in the data folder, and the player
/// is told where.
class MobileShare : public Component {
 public:
  static inline Ref<MobileShare> Instance;

  Asset<Material> MM;  ///< Gets the last screenshot as its "_MainTex".

  /// `result` hears once whether the picture was shared.
  void Share(const Asset<Sprite>& image, const std::string& subject, const std::string& body,
             Callback<bool> result);
  /// Takes the whole screen once this frame has been drawn, then shares it; `result` hears once,
  /// after the picture was taken.
  void ShareScreenShot(const std::string& subject, const std::string& body, Callback<bool> result);

  KOLVAR_FIELDS(Optional(MM))

 private:
  void OnCreate() override { Instance = this; }

  Sequence TakeScreenShot(std::string subject, std::string body, Callback<bool> result);
};

}  // namespace kolvar
