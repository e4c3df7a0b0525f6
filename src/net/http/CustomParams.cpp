#include "net/http/CustomParams.h"

#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/EngineLog.h"

namespace RQFrame {
namespace {

/// Only what JSON forbids is escaped; every other byte passes as it is, valid UTF-8 or not.
std::string Quoted(std::string_view text) {
  constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapes = "\"\\bfnrt";
  std::string quoted = "\"";
  for (const char letter : text) {
    if (const size_t index = kSpecial.find(letter); index != std::string_view::npos) {
      quoted += {'\\', kEscapes[index]};
    } else if (const auto code = static_cast<uint8_t>(letter); code < ' ') {
      quoted += "\\u" + NumberText(code, "x4");
    } else {
      quoted += letter;
    }
  }
  return quoted + '"';
}

}  // namespace

void CustomParams::AddField(const std::string& key, std::optional<std::string> value) {
  if (!value) return EngineLog::Error("AddField return _key " + key + " is null");
  params_.try_emplace(key, std::move(*value));
}

void CustomParams::AddField(const std::string& key, int64_t value) { AddField(key, NumberText(value)); }

std::string CustomParams::GetParamValue(const std::string& target) const {
  return params_.contains(target) ? params_.at(target) : "";
}

PostForm CustomParams::GetPostForm() const {
  PostForm form;
  for (const auto& [key, value] : params_) form.AddField(key, value);
  return form;
}

std::string CustomParams::GetSendData() const {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : params_) pairs.push_back(key + "=" + value);
  return Join(pairs, "&");
}

std::string CustomParams::ToJson() const {
  if (params_.empty()) EngineLog::Error("ToJson error: str length < 1");
  std::vector<std::string> members;
  for (const auto& [key, value] : params_) members.push_back(Quoted(key) + ": " + Quoted(value));
  return "{" + Join(members, ",") + "}";
}

}  // namespace RQFrame
