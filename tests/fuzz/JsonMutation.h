#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Testing {

/// Changed bytes seldom leave JSON well-formed, so little of them gets past the parser. This puts an awkward value, or
/// another part of the same input, in the place of one value. What stands before the first "{" is kept. Nothing for an
/// input that has no JSON from there on.
std::optional<std::string> WithOneJsonValueChanged(std::string_view input, unsigned seed);

}  // namespace Testing
