#pragma once

#include <string>
#include <string_view>

namespace kolvar {

/// Turns Persian written in reading order into the form that is drawn; `!fa` content goes through
/// this. Unlike `PersianLang::GetText` it works line by line, mirrors brackets, and keeps intact
/// placeholders (`*`, `$`, `{0}`), colour tags, Latin words and numbers such as 1,250 or ۱۲:۳۰.
/// A zero-width non-joiner parts its neighbours and is dropped.
std::string ToDisplayText(std::string_view text);

}  // namespace kolvar
