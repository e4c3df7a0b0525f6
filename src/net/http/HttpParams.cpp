#include "net/http/HttpParams.h"

#include "base/text/NumberText.h"
#include "net/http/CustomParams.h"

namespace RQFrame {

std::string HttpParams::Data::ToString() const {
  return Type == VALUE_TYPE::VALUE_TYPE_INT ? NumberText(Number) : Text.value_or("");
}

void HttpParams::AddField(const std::string& key, std::optional<std::string> value) {
  params_.try_emplace(key, Data{.Type = VALUE_TYPE::VALUE_TYPE_STRING, .Text = std::move(value)});
}

void HttpParams::AddField(const std::string& key, int32_t value) {
  params_.try_emplace(key, Data{.Type = VALUE_TYPE::VALUE_TYPE_INT, .Number = value});
}

PostForm HttpParams::GetPostForm() const {
  PostForm form;
  for (const auto& [key, value] : params_) {
    if (value.Type == VALUE_TYPE::VALUE_TYPE_INT) {
      form.AddField(key, value.Number);
    } else if (value.Text) {
      form.AddField(key, *value.Text);
    } else {
      throw ArgumentNullError(key);
    }
  }
  return form;
}

std::string HttpParams::GetSendData() const {
  std::string text;
  for (const auto& [key, value] : params_) text += key + "=" + value.ToString() + "&";
  return text;
}

std::string HttpParams::ToJson() const {
  CustomParams texts;
  for (const auto& [key, value] : params_) texts.AddField(key, value.ToString());
  return texts.ToJson();
}

}  // namespace RQFrame
