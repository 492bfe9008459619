#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace kolvar {

/// Calls its listeners at once, in the order they joined. It may be raised from inside a raise.
/// A listener that leaves during a raise is not called; one that joins waits for the next.
/// A listener dies with its owner, so there is no need to leave on destruction.
template <class... Args>
class Event {
 public:
  void Add(const Object* owner, Callback<Args...> call) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    listeners_.push_back(std::make_shared<Listener>(owner, std::move(call)));
  }

  template <class Owner, class Class, class... Params>
  void Add(Owner* owner, void (Class::*method)(Params...)) {
    Add(owner, [owner, method](Args... arguments) { (owner->*method)(arguments...); });
  }

  /// Removes every listener of `owner`.
  void Remove(const Object* owner) {
    for (const auto& listener : listeners_) {
      if (listener->owner == owner) listener->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& listener : listeners_) listener->owner = nullptr;
  }

  int ListenerCount() const {
    int count = 0;
    for (const auto& listener : listeners_) count += listener->owner ? 1 : 0;
    return count;
  }

  void Raise(Args... arguments) const {
    for (const auto& listener : std::vector(listeners_)) {
      if (listener->owner) RunProtected(*listener->owner, [&] { listener->call(arguments...); });
    }
  }

 private:
  struct Listener {
    Listener(const Object* owner, Callback<Args...> call) : owner(owner), call(std::move(call)) {}

    Ref<const Object> owner;
    Callback<Args...> call;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace kolvar
