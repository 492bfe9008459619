#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {
class Camera;
}

namespace kolvar::StoryAdditive {

/// The root of a place that opens over the street, such as the hospital. Derive from it.
class AdditiveBase : public Component {
 public:
  Ref<Node> Root;  ///< Destroyed when the place closes.
  Ref<Camera> MyCamera;

  /// Tells the system that this place is open. An override calls it.
  virtual void Init();
  /// Closes the place, telling the opener whether the visit was completed.
  virtual void EndAdditive(bool is_done);
  void EndAdditive() { CloseUndone(); }

  /// The node that was given, else the root that its scene hangs under.
  Node* RootNode() const { return Root ? Root.Get() : GetNode()->Root(); }

  KOLVAR_FIELDS(Optional(Root), Optional(MyCamera))

 protected:
  void OnStart() override { Init(); }

 private:
  void CloseUndone();
};

/// Opens one place at a time over the street, behind the street's black cover.
class AdditiveSystem : public Component {
 public:
  static inline Ref<AdditiveSystem> Instance;

  Ref<AdditiveBase> CurrentObject;
  bool IsShowing = false;

  /// Ignored while a place is open. The caller has covered the screen.
  void Show(const std::string& scene_name, Callback<bool> on_end);
  void Hide(AdditiveBase* sub, bool is_done);
  void AdditivieBaseLoaded(AdditiveBase* loaded) { CurrentObject = loaded; }
  /// Closes the open place at once, calling nobody back.
  void KillAllAdditives();

 private:
  void OnCreate() override { Instance = this; }

  Callback<bool> on_end_;
};

}  // namespace kolvar::StoryAdditive
