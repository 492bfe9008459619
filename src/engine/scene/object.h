#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kolvar {

/// A slot and a generation: tells whether an `Object` still exists, without touching it.
class Lifetime {
 public:
  bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  static inline std::vector<uint32_t> generations_;
  static inline std::vector<uint32_t> free_slots_;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// Anything that a `Ref` can point at, and that can own listeners and delayed calls.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Lifetime GetLifetime() const { return lifetime_; }
  /// Names the object in error messages.
  virtual std::string Describe() const;

 private:
  Lifetime lifetime_;
};

/// Thrown by `->` on an empty `Ref`. The frame loop logs it, names the component and goes on.
class EmptyReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowEmptyReference(const char* signature);
void LogFailure(const Object* owner, const std::exception& failure);
}  // namespace detail

/// A pointer that reads as none once its target is destroyed. `T` may be incomplete, or an
/// interface that the target implements: a port is a `static inline Ref<SomePort>`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target)
      : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), lifetime_(other.GetLifetime()) {}

  /// None when `object` is none or is not a `T`.
  static Ref Cast(Object* object) {
    Ref ref;
    if ((ref.target_ = dynamic_cast<T*>(object))) ref.lifetime_ = object->GetLifetime();
    return ref;
  }

  T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime_.IsAlive()) detail::ThrowEmptyReference(__PRETTY_FUNCTION__);
    return target_;
  }

  Lifetime GetLifetime() const { return lifetime_; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

template <class... Args>
using Callback = std::function<void(Args...)>;

/// Wraps a callback that is handed to someone who may outlive `owner`: it then does nothing.
template <class Function>
auto Guard(const Object* owner, Function function) {
  return [lifetime = owner->GetLifetime(), function = std::move(function)](auto&&... arguments) {
    if (lifetime.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
  };
}

/// Forgets a stored callback, then runs it if there was one. It may store a new one meanwhile.
template <class... Params, class... Args>
void CallOnce(Callback<Params...>& callback, Args&&... arguments) {
  if (auto pending = std::exchange(callback, nullptr)) pending(std::forward<Args>(arguments)...);
}

/// Runs code on behalf of `owner`. An exception is logged as its error and goes no further.
template <class Function>
void RunProtected(const Object& owner, Function&& function) {
  const Ref<const Object> still_there(&owner);
  try {
    function();
  } catch (const std::exception& failure) {
    detail::LogFailure(still_there, failure);
  }
}

}  // namespace kolvar
