/*
 * Unpacks each argument into fmt's run-time store under the type it was held as; fmt throws if the
 * pattern does not fit the arguments.
 */
#include "engine/base/format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace kolvar::detail {

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const FormatArgument& argument : arguments) {
    std::visit([&](auto value) { store.push_back(value); }, argument.value);
  }
  return fmt::vformat(pattern, store);
}

}  // namespace kolvar::detail
