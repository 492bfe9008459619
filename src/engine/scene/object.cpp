/*
 * Gives each object a slot in a table shared by all and copies that slot's generation. Destruction
 * raises the table's number, so a Lifetime held elsewhere no longer matches, even when a new
 * object takes the slot.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/log.h"

namespace kolvar {

Object::Object() {
  if (Lifetime::free_slots_.empty()) {
    lifetime_.slot_ = static_cast<uint32_t>(Lifetime::generations_.size());
    // Generations start at 1, since IsAlive takes 0 to mean no object.
    Lifetime::generations_.push_back(1);
  } else {
    lifetime_.slot_ = Lifetime::free_slots_.back();
    Lifetime::free_slots_.pop_back();
  }
  lifetime_.generation_ = Lifetime::generations_[lifetime_.slot_];
}

Object::~Object() {
  // A slot whose generations have run out is never used again.
  if (++Lifetime::generations_[lifetime_.slot_] != 0) {
    Lifetime::free_slots_.push_back(lifetime_.slot_);
  }
}

std::string Object::Describe() const {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : "object";
}

namespace detail {

void ThrowEmptyReference(const char* signature) {
  std::string_view type = signature;
  // A signature that ends in "[with T = Node]" leaves "Node" once the bracket is cut off.
  type = type.substr(type.rfind("= ") + 2);
  type.remove_suffix(1);
  throw EmptyReference(Format("used an empty reference to {}", type));
}

void LogFailure(const Object* owner, const std::exception& failure) {
  Log::Error("{}: {}", owner ? owner->Describe() : "a destroyed object", failure.what());
}

}  // namespace detail
}  // namespace kolvar
