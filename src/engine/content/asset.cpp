#include "engine/content/asset.h"

#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
#if defined(__GLIBC__)
  // The last scene's pictures and meshes leave holes all over the heap; give them back, or the
  // next scene's would be laid beside them and the game would grow with every trip.
  malloc_trim(0);
#endif
}

}  // namespace kolvar
