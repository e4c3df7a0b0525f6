#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// "Not Found" for 404; empty for a status without a name.
std::string_view ReasonPhrase(int status);

/// The phrase as one word, "NotFound" for 404; the number for a status without a name.
std::string StatusName(int status);

}  // namespace Engine
