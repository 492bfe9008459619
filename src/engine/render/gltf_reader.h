#pragma once

#include <string_view>

#include "engine/render/model.h"

namespace kolvar {

/// Reads the bytes of a binary glTF file. Throws `DataError`.
Model ReadGltf(std::string_view bytes);

}  // namespace kolvar
