#pragma once

#include <string_view>

#include "engine/content/fields.h"

namespace kolvar {

/// Reads a table and lets it fill in the names that follow from its other fields.
template <class Table>
Table LoadTable(std::string_view name) {
  auto table = ReadTable<Table>(name);
  table.Validate();
  return table;
}

}  // namespace kolvar
