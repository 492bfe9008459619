/*
 * Queues scene loads and carries them out from the frame loop: Load and LoadAsync leave an entry,
 * and Advance works through the queue once a frame. A load builds its tree offstage first and then
 * brings it on stage, so a scene that fails to build leaves the nodes on stage alone. Load does
 * both in one Advance, LoadAsync in two or more.
 */
#include "engine/scene/scene_loader.h"

#include <map>

#include "engine/base/log.h"
#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/content/tree_builder.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

struct SceneState {
  SceneState() {
    for (const std::string& file : Content::List("scenes")) {
      // The name is what follows the last slash: "scenes/caves/one" is found as "one". When two
      // files share a name, emplace keeps the first.
      const auto [entry, added] = files.emplace(file.substr(file.rfind('/') + 1), file);
      if (!added) Log::Error("{}.yaml and {}.yaml share a scene name", entry->second, file);
    }
  }

  std::map<std::string, std::string, std::less<>> files;  ///< By scene name.
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::string active;
  std::vector<std::pair<std::string, Ref<Node>>> additive;
};

SceneState& State() { return Service<SceneState>(); }

}  // namespace

void SceneLoader::Load(std::string name, SceneMode mode) {
  // What has been asked for so far would be dropped before it started.
  if (mode == SceneMode::Single) {
    std::erase_if(State().loads, [](const auto& load) { return !load->asynchronous_; });
  }
  LoadAsync(std::move(name), mode)->asynchronous_ = false;
}

Ref<SceneLoad> SceneLoader::LoadAsync(std::string name, SceneMode mode) {
  SceneLoad& load = *State().loads.emplace_back(std::make_shared<SceneLoad>());
  load.name_ = std::move(name);
  load.mode_ = mode;
  load.asynchronous_ = true;
  return &load;
}

bool SceneLoader::Exists(std::string_view name) { return State().files.contains(name); }

std::vector<std::string> SceneLoader::AllNames() {
  std::vector<std::string> names;
  for (const auto& entry : State().files) names.push_back(entry.first);
  return names;
}

const std::string& SceneLoader::ActiveName() { return State().active; }

bool SceneLoader::IsOpen(std::string_view name) {
  // The Ref reads as none once the scene's root is destroyed, so a closed scene does not count as
  // open even while its entry is still listed.
  const auto is_it = [&](const auto& scene) { return scene.first == name && scene.second; };
  return name == State().active || std::ranges::any_of(State().additive, is_it);
}

bool SceneLoader::IsLoading() { return !State().loads.empty(); }

Node* SceneLoader::BuildOffstage(const std::string& name) {
  if (!Exists(name)) throw DataError(Format("there is no scene \"{}\"", name));
  const std::string& file = State().files.at(name);
  Json root = Content::Read(file);
  if (root.IsList()) root = Json::Map{{"children", root}};
  root.Set("name", name);
  return BuildTree(root, file);
}

void SceneLoader::Advance() {
  auto& loads = State().loads;
  // Walks a copy, because listeners and destroyed components may ask for loads meanwhile. Loads
  // dropped by that are skipped, and new ones wait for the next frame.
  for (const auto& load : std::vector(loads)) {
    if (std::ranges::find(loads, load) != loads.end() && Advance(*load)) std::erase(loads, load);
  }
}

bool SceneLoader::Advance(SceneLoad& load) {
  const bool single = load.mode_ == SceneMode::Single;
  if (!load.root_) {
    if (single) ForgetTemplates();
    RunProtected(load, [&] { load.root_ = BuildOffstage(load.name_); });
    if (!load.root_) return true;
    // The next call finds root_ set and goes straight on to activation.
    if (load.asynchronous_) return false;
  }
  if (!load.may_activate) return false;

  if (single) {
    // The new root is still offstage and so not among the roots destroyed here.
    World::Current().DestroyAllButPermanent();
    ReleaseUnusedAssets();
    State().active = load.name_;
  } else {
    std::erase_if(State().additive, [](const auto& scene) { return !scene.second; });
    State().additive.emplace_back(load.name_, load.root_);
  }
  World::Current().BringOnStage(*load.root_, nullptr);
  OnLoaded.Raise(load.name_, load.mode_);
  return true;
}

}  // namespace kolvar
