#include "download/fragments/ResumeFiles.h"

#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {

ResumeFiles ResumeFiles::For(const std::string& url, const std::string& destination, bool is_in_place) {
  return {is_in_place ? destination : destination + tempFile_dotName, destination + cfg_dotName,
          static_cast<int32_t>(RQUtil::toHashCode(url))};
}

std::shared_ptr<FlagmentManager> ResumeFiles::Resume(std::optional<int32_t> total_size) const {
  if (!FileExists(TempPath) || !FileExists(RecordPath)) return nullptr;
  auto table = std::make_shared<FlagmentManager>(0, 0);
  if (!table->DeserializeFromFile(RecordPath, UrlHash)) return nullptr;
  const int32_t recorded = table->getTotalSize();
  return recorded == FileUtils::getFileLength(TempPath) && recorded == total_size.value_or(recorded) ? table : nullptr;
}

std::shared_ptr<FlagmentManager> ResumeFiles::StartFresh(int32_t total_size, int32_t flagment_size) const {
  DeleteFile(RecordPath);  // First: it must never be found beside a file that it does not describe.
  FileStream(TempPath, FileMode::OpenOrCreate, FileAccess::Write).SetLength(total_size);
  return std::make_shared<FlagmentManager>(total_size, flagment_size);
}

}  // namespace RQFrame
