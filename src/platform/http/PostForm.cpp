/*
 * Appends URL-encoded fields to one string, with "&" before each field but the first; numbers are
 * turned into text and take the same path.
 */
#include "platform/http/PostForm.h"

#include "base/text/NumberText.h"
#include "platform/http/Url.h"

namespace Engine {

void PostForm::AddField(std::string_view name, std::string_view value) {
  if (!body_.empty()) body_ += '&';
  body_ += EscapeForUrl(name) + '=' + EscapeForUrl(value);
}

void PostForm::AddField(std::string_view name, int32_t value) { AddField(name, NumberText(value)); }

}  // namespace Engine
