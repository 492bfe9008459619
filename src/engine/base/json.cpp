/*
 * Wraps nlohmann's ordered JSON behind a variant of its own. Parse lets the library read the text
 * and Import copies the result over; Dump goes the other way through Export. The typed readers go
 * through Expect, which ends in Reject and a DataError when another type is held. Lookups by key
 * are linear and take the first match.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"

namespace kolvar {
namespace {

using Foreign = nlohmann::ordered_json;

// Import and Export call themselves once per level, so this also bounds their recursion for parsed
// text.
constexpr int kMaxDepth = 128;
constexpr size_t kMaxQuotedBytes = 80;

Json Import(const Foreign& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Must precede the integer case, which also accepts unsigned numbers: 9223372036854775808 is one
  // more than int64_t holds and becomes a double instead of turning negative.
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return value.get<double>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    Json::List items;
    for (const Foreign& item : value) items.push_back(Import(item));
    return items;
  }
  if (value.is_object()) {
    Json::Map members;
    for (const auto& member : value.items()) {
      members.emplace_back(member.key(), Import(member.value()));
    }
    return members;
  }
  return {};
}

Foreign Export(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return value.AsInt64();
  // IsNumber is also true for integers, so they must be handled first to keep all their digits.
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsString()) return value.AsString();
  Foreign result;
  if (value.IsList()) {
    result = Foreign::array();
    for (const Json& item : value.AsList()) result.push_back(Export(item));
  } else if (value.IsMap()) {
    result = Foreign::object();
    // A key that is in the map twice is written once, in its first place with its last value.
    for (const auto& [key, member] : value.AsMap()) result[key] = Export(member);
  }
  return result;
}

// `Variant` is deduced so that one function serves const and mutable readers, and the reference
// has the constness of the variant. Reject does not return, so `held` is not null at the end.
template <class T, class Variant>
auto& Expect(const Json& json, Variant& value, std::string_view expected) {
  auto* held = std::get_if<T>(&value);
  if (!held) json.Reject(expected);
  return *held;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would convert to bool, not to std::string.
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(List items) : value_(std::move(items)) {}
Json::Json(Map members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* problem) {
  const auto limit_depth = [](int depth, Foreign::parse_event_t, Foreign&) {
    // Throwing stops the parse and reaches the catch below like any syntax error. Returning false
    // would merely leave the value out.
    if (depth > kMaxDepth) throw DataError("nested too deep");
    return true;
  };
  try {
    return Import(Foreign::parse(text, limit_depth));
  } catch (const std::exception& error) {
    if (problem) *problem = error.what();
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  // One line without indentation. Invalid UTF-8 is replaced rather than thrown on, which matters
  // because Reject quotes values through here. Not-a-number and infinity are written as null.
  return Export(*this).dump(-1, ' ', false, Foreign::error_handler_t::replace);
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value_); }
bool Json::IsInteger() const { return std::holds_alternative<int64_t>(value_); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsList() const { return std::holds_alternative<List>(value_); }
bool Json::IsMap() const { return std::holds_alternative<Map>(value_); }

bool Json::AsBool() const { return Expect<bool>(*this, value_, "true or false"); }
// Goes by the held type, not the amount: "2" is read as an integer, but "2.0" as a double, which
// is rejected.
int64_t Json::AsInt64() const { return Expect<int64_t>(*this, value_, "a whole number"); }
float Json::AsFloat() const { return static_cast<float>(AsDouble()); }
const std::string& Json::AsString() const { return Expect<std::string>(*this, value_, "a text"); }
const Json::List& Json::AsList() const { return Expect<List>(*this, value_, "a list"); }
Json::List& Json::AsList() { return Expect<List>(*this, value_, "a list"); }
const Json::Map& Json::AsMap() const { return Expect<Map>(*this, value_, "a map"); }
Json::Map& Json::AsMap() { return Expect<Map>(*this, value_, "a map"); }

int Json::AsInt() const {
  // AsInt64 has already rejected other types; this catches whole numbers such as 3000000000.
  if (!std::in_range<int>(AsInt64())) Reject("a 32-bit number");
  return static_cast<int>(AsInt64());
}

double Json::AsDouble() const {
  return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(*this, value_, "a number");
}

std::string Json::ToText() const { return IsString() ? AsString() : Dump(); }

const Json& Json::operator[](std::string_view key) const {
  // One shared null lives for the whole run, so the returned reference stays valid and lookups can
  // be chained through absent members.
  static const Json null;
  const Json* member = Find(key);
  return member ? *member : null;
}

const Json* Json::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const auto& [name, member] : AsMap()) {
    if (name == key) return &member;
  }
  return nullptr;
}

// Dropping const is allowed because this overload runs only on a Json that is not const.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// A replaced member keeps its place and a new one goes last. On anything but null or a map, Find
// gives nothing and AsMap throws. The reference holds only until the map next grows or loses a
// member.
Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) value_ = Map();
  if (Json* member = Find(key)) return *member = std::move(value);
  return AsMap().emplace_back(key, std::move(value)).second;
}

Json Json::Take(std::string_view key) {
  Json* member = Find(key);
  if (!member) return {};
  // Moved out first, because erasing destroys the entry or shifts others over it.
  Json taken = std::move(*member);
  std::erase_if(AsMap(), [&](const auto& entry) { return entry.first == key; });
  return taken;
}

void Json::Append(Json value) {
  if (IsNull()) value_ = List();
  AsList().push_back(std::move(value));
}

void Json::Reject(std::string_view expected) const {
  throw DataError(Format("expected {}, not {}", expected, Dump().substr(0, kMaxQuotedBytes)));
}

// Compares the held type as well as the content: 1 and 1.0 differ, and so do maps with the same
// members in another order.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace kolvar
