/*
 * Cuts the compiler's text for a list of enumeration values into one name per value, in the same
 * order, so that a position in the result is the value itself.
 */
#include "engine/base/enum_names.h"

#include <cctype>

namespace kolvar::detail {

// g++ writes "... Values = {Kind::A, Kind::B, (Kind)2}]"; clang uses angle brackets.
std::vector<std::string_view> ParseEnumNames(std::string_view signature) {
  // Skips "= " and the opening bracket; the next line drops the closing bracket and "]".
  std::string_view list = signature.substr(signature.find("= ") + 3);
  list.remove_suffix(2);

  std::vector<std::string_view> names;
  while (true) {
    const size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    // "Kind::A" leaves "A" and "(Kind)2" leaves "2"; a leading digit marks a value without a
    // member.
    name.remove_prefix(name.find_last_of(":) ") + 1);
    names.push_back(std::isdigit(static_cast<unsigned char>(name.front())) ? "" : name);
    if (comma == list.npos) return names;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace kolvar::detail
