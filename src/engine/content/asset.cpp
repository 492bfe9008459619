#include "engine/content/asset.h"

#include <map>

#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

WorldLocal<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>> assets;

}  // namespace

std::shared_ptr<void> detail::ShareAsset(std::type_index type, const std::string& name,
                                         AssetLoader load) {
  std::shared_ptr<void>& asset = (*assets)[{type, name}];
  if (!asset) asset = load(name);
  return asset;
}

void ReleaseUnusedAssets() {
  // Freeing a material may leave its texture unused in turn.
  while (std::erase_if(*assets, [](const auto& entry) { return entry.second.use_count() <= 1; })) {
  }
}

}  // namespace kolvar
