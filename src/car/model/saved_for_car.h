#pragma once

#include <string>
#include <utility>

#include "core/storage/saved.h"

namespace kolvar {

/// A `Saved` value under a car's id, for an owner that learns the id after it is made.
template <class T>
class SavedForCar {
 public:
  SavedForCar(const std::string& id, const char* suffix, T fallback = {})
      : id_(id), suffix_(suffix), fallback_(std::move(fallback)) {}
  SavedForCar(const SavedForCar&) = delete;

  T Get() const { return Saved<T>(id_ + suffix_, fallback_).Get(); }
  void Set(const T& value) { Saved<T>(id_ + suffix_).Set(value); }

  operator T() const { return Get(); }
  void operator=(const T& value) { Set(value); }
  void operator=(const SavedForCar& other) {
    if (this != &other) Set(other.Get());
  }

 private:
  const std::string& id_;
  const char* suffix_;
  T fallback_;
};

}  // namespace kolvar
