#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace kolvar {

enum class SceneMode {
  Single,    ///< Drops everything else but the permanent nodes.
  Additive,  ///< Joins what is there. Destroy its root to close it.
};

/// A load that has been asked for. A `Ref` to it reads as none once it is over.
class SceneLoad final : public Object {
 public:
  /// 0 at first; 0.9 when the scene is read and waits to be activated.
  float Progress() const { return root_ ? 0.9f : 0; }

  bool may_activate = true;

 private:
  friend class SceneLoader;

  std::string name_;
  SceneMode mode_ = SceneMode::Single;
  bool asynchronous_ = false;
  Ref<Node> root_;
};

/// Loads content/scenes/**/NAME.yaml under one root node called NAME. A load never happens inside
/// the call, but early in the next frame. A scene that cannot be read is an error and changes
/// nothing.
class SceneLoader {
 public:
  static void Load(std::string name, SceneMode mode = SceneMode::Single);
  static void LoadAdditive(std::string name) { Load(std::move(name), SceneMode::Additive); }
  /// Reads the scene in one frame and activates it in a later one.
  static Ref<SceneLoad> LoadAsync(std::string name, SceneMode mode = SceneMode::Single);

  static bool Exists(std::string_view name);
  static std::vector<std::string> AllNames();
  /// The last single scene that was loaded.
  static const std::string& ActiveName();
  /// Whether it is the active scene, or an additive one that is still open.
  static bool IsOpen(std::string_view name);
  static bool IsLoading();

  /// Reads a scene without activating it. Throws `DataError` when there is no such scene.
  static Node* BuildOffstage(const std::string& name);

  /// Raised with the scene's name, after its creations and before its starts.
  static inline Event<const std::string&, SceneMode> OnLoaded;

 private:
  friend class World;

  static void Advance();
  /// Gives whether the load is over.
  static bool Advance(SceneLoad& load);
};

}  // namespace kolvar
