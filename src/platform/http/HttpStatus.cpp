/*
 * Turns status codes into text from Boost.Beast's table; `StatusName` builds on `ReasonPhrase` and
 * falls back on the number when there is no phrase.
 */
#include "platform/http/HttpStatus.h"

#include <boost/beast/http/status.hpp>

#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace Engine {

std::string_view ReasonPhrase(int status) {
  namespace http = boost::beast::http;
  const http::status known = http::int_to_status(status);
  if (known == http::status::unknown) return {};
  return http::obsolete_reason(known);
}

std::string StatusName(int status) {
  const std::string_view phrase = ReasonPhrase(status);
  // "Non-Authoritative Information" for 203 becomes "NonAuthoritativeInformation".
  return phrase.empty() ? NumberText(status) : Replace(Replace(phrase, " ", ""), "-", "");
}

}  // namespace Engine
