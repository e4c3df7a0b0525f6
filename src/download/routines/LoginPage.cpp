#include "download/routines/LoginPage.h"

#include "base/io/Paths.h"
#include "base/text/Text.h"
#include "download/fragments/DownloadErrorText.h"

namespace RQFrame {

void RefuseLoginPage(const HttpRequest& request, const std::string& save_path) {
  const auto names_page = [](const std::string& path) { return Contains(ToLowerAscii(FileNameOf(path)), ".htm"); };
  const bool is_page = request.ResponseCode() < 300 &&
                       StartsWithIgnoringCase(request.GetResponseHeader("Content-Type").value_or(""), "text/html");
  if (is_page && !names_page(request.Url()) && !names_page(save_path)) throw IOError(DownloadErrorText::kLoginPage);
}

}  // namespace RQFrame
