#pragma once

#include <functional>

namespace kolvar {
namespace detail {
void AtWorldEnd(std::function<void()> clean_up);
}

/// A static whose value is made on first use and dropped when the world is torn down, so that
/// the next world starts clean. (A static `Ref` or `Event` needs no such care.)
template <class T>
class WorldLocal {
 public:
  WorldLocal() = default;
  /// `make` gives the starting value.
  explicit WorldLocal(T (*make)()) : make_([make] { return new T(make()); }) {}

  T& operator*() {
    if (!value_) {
      value_ = make_();
      detail::AtWorldEnd([this] {
        delete value_;
        value_ = nullptr;
      });
    }
    return *value_;
  }
  T* operator->() { return &**this; }

  /// None until something has used it.
  T* IfMade() const { return value_; }

 private:
  T* value_ = nullptr;
  std::function<T*()> make_ = [] { return new T(); };
};

/// The world's one `T`, made on first use. Services end after the last node, newest first.
template <class T>
T& Service() {
  static WorldLocal<T> service;
  return *service;
}

}  // namespace kolvar
