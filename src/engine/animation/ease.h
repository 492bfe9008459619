#pragma once

#include <optional>
#include <string_view>

namespace kolvar {

/// The way a value travels from one key to the next.
enum class Ease { Linear, Smooth, In, Out, InBack, OutBack, Bounce, Elastic, Step };

/// The ease that content writes as `name`: "linear", "out_back" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

/// The share of the way covered after share `t` of the time. Springy eases leave [0, 1].
float Eased(Ease ease, float t);

}  // namespace kolvar
