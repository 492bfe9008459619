#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/scene/object.h"

namespace kolvar {

namespace detail {
using AssetLoader = std::shared_ptr<void> (*)(const std::string& name);
std::shared_ptr<void> ShareAsset(std::type_index type, const std::string& name, AssetLoader load);
}  // namespace detail

/// A picture, mesh, sound or the like: named in content or made at run time, shared by all who
/// name it, and loaded on first use at the latest. `T` supplies
///
///     static bool Exists(const std::string& name);
///     static std::shared_ptr<T> Load(const std::string& name);  // Throws DataError.
///
/// and, if content may also write one in place of a name,
///
///     static std::shared_ptr<T> FromJson(const Json& map);
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  explicit Asset(std::string name) : name_(std::move(name)) {}
  Asset(std::shared_ptr<T> made) : loaded_(std::move(made)) {}

  /// Empty for one that was made at run time.
  const std::string& Name() const { return name_; }
  explicit operator bool() const { return loaded_ || !name_.empty(); }

  const std::shared_ptr<T>& Shared() const {
    if (!loaded_ && !name_.empty()) {
      const auto load = [](const std::string& name) -> std::shared_ptr<void> {
        return T::Load(name);
      };
      loaded_ = std::static_pointer_cast<T>(detail::ShareAsset(typeid(T), name_, load));
    }
    return loaded_;
  }
  T* Get() const { return Shared().get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) detail::ThrowEmptyReference(__PRETTY_FUNCTION__);
    return loaded_.get();
  }

  bool operator==(const Asset& other) const {
    return name_ == other.name_ && (!name_.empty() || loaded_ == other.loaded_);
  }

 private:
  std::string name_;
  mutable std::shared_ptr<T> loaded_;
};

/// Frees the loaded assets that nothing holds. Every single scene load does this.
void ReleaseUnusedAssets();

}  // namespace kolvar
