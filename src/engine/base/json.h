#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kolvar {

/// Data that is not of the form its reader needs. The message says what was expected.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value. Maps keep their order. The `As...` readers throw `DataError` on another type.
class Json {
 public:
  using List = std::vector<Json>;
  using Map = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(const char* text);
  Json(std::string text);
  Json(List items);
  Json(Map members);
  // Out of line: the recursive variant is slow to compile.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// None for text that is malformed or nested absurdly deep; `problem` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* problem = nullptr);
  std::string Dump() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsMap() const;

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const List& AsList() const;
  List& AsList();
  const Map& AsMap() const;
  Map& AsMap();

  /// A text as it is, anything else as JSON.
  std::string ToText() const;

  /// The member, or null when it is absent or this is not a map.
  const Json& operator[](std::string_view key) const;
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);

  /// Adds or replaces a member. Null becomes a map.
  Json& Set(std::string_view key, Json value);
  /// Removes a member and gives it, or null.
  Json Take(std::string_view key);
  /// Null becomes a list.
  void Append(Json value);

  /// Throws the `DataError` "expected WHAT, not THIS".
  [[noreturn]] void Reject(std::string_view expected) const;

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> value_;
};

}  // namespace kolvar
