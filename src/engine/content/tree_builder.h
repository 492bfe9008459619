#pragma once

#include <string>

#include "engine/base/json.h"

namespace kolvar {

class Node;

/// Makes the offstage tree that an authored node describes; `file` names it in messages.
/// Each wrong class, field or reference is logged as an error and left out, so that one load
/// shows them all. Throws `DataError` only when the tree itself cannot be made out.
Node* BuildTree(const Json& authored, const std::string& file);

}  // namespace kolvar
