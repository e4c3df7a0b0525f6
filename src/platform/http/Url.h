#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The file that a "file://" address or a bare absolute path names; nothing for any other address. The text is taken
/// as it stands, without decoding, because such addresses are made by putting "file://" before a path.
std::optional<std::string> LocalPathOf(std::string_view url);

/// Where a redirect from `url` leads. Nothing when `location` is empty, malformed, or neither http nor https.
std::optional<std::string> ResolveRedirect(const std::string& url, const std::string& location);

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeForUrl(std::string_view text);

/// How many redirects in a row a request follows.
inline constexpr int kMaxRedirects = 10;

}  // namespace Engine
