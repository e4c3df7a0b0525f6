#include "update/patch/PatchDelegate.h"

#include <algorithm>
#include <atomic>

#include "base/crypto/Crc32.h"
#include "base/io/FileStream.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "foundation/threads/MultiThread.h"
#include "foundation/threads/ProxyThread.h"
#include "update/patch/BinaryPatchUtility.h"
#include "update/patch/FilePatch.h"

namespace RQFrame {
namespace {

using Texts = PatchDelegate::Texts;

constexpr int64_t kCrcBlockSize = 65536;

SystemManager& Manager() {
  if (!SystemManager::Instance()) throw InvalidOperationError("Patching on a thread needs the system manager");
  return *SystemManager::Instance();
}

template <class Signature>
void PostToMainThread(const Delegate<Signature>& callback, auto... arguments) {
  if (callback) Manager().AddTaskInMainThread([=] { callback(arguments...); });
}

void RunInThread(std::invocable auto compute, auto result) {
  const auto thread = New<ProxyThread>();
  thread->runAction = [compute = std::move(compute), result = std::move(result)] {
    decltype(compute()) value{};
    Log::Try([&] { value = compute(); });
    PostToMainThread(result, value);
  };
  thread->start();
}

/// Empty when the file cannot be read.
std::optional<std::string> CrcTextOf(const std::string& path) {
  std::optional<std::string> text;
  Log::Try([&] { text = FileUtils::getCRCString(path); });
  return text;
}

/// Gives the new file's path.
const std::string& PatchSingleFile(const Texts& paths, bool copy_zip_comment) {
  if (paths.size() < 3) throw OutOfRangeError("pathList");
  FilePatch::Patch(paths, copy_zip_comment);
  return paths[1];
}

int32_t CheckLists(std::initializer_list<const std::optional<Texts>*> lists) {
  if (std::ranges::any_of(lists, [](const auto* list) { return !list->has_value(); })) {
    Log::InfoToFile("PatchFiles Error,Param has NULL");
    return PatchDelegate::kListMissing;
  }
  const size_t count = (*lists.begin())->value().size();
  if (std::ranges::any_of(lists, [&](const auto* list) { return list->value().size() != count; })) {
    Log::InfoToFile("PatchFiles Error,Param Count not equal");
    return PatchDelegate::kListLengthsDiffer;
  }
  return PatchDelegate::kSuccess;
}

/// The workers of one list patch. They keep it alive, and its members run on them.
class PatchPool : public MultiThread {
 public:
  PatchDelegate::ResultCallback OnResult;
  Action OnProgress;
  Action OnEnd;

  void Start() { start(PatchDelegate::Max_Thread, Bind(this, &PatchPool::Progress), Bind(this, &PatchPool::End)); }

  void Fail(int32_t code) {
    has_failed_ = true;
    Stop = true;
    PostToMainThread(OnResult, code);
  }

 private:
  void Progress(int32_t finished, int32_t total) {
    Log::InfoToFile(Concat("PatchAction progress:", finished, "/", total));
    PostToMainThread(OnProgress);
  }

  void End(int32_t finished, int32_t total) {
    Log::InfoToFile(Concat("[delegate_PatchFiles]End progress:", finished, "/", total, " Error:", has_failed_.load()));
    // Workers also stop early when the process ends, which is no success.
    if (!has_failed_ && finished == total) PostToMainThread(OnResult, PatchDelegate::kSuccess);
    PostToMainThread(OnEnd);
  }

  std::atomic<bool> has_failed_ = false;
};

}  // namespace

void PatchDelegate::delegate_PatchFiles(const std::optional<Texts>& oldFileList,
                                        const std::optional<Texts>& newFileList,
                                        const std::optional<Texts>& diffFileList, const std::optional<Texts>& oldCrc32,
                                        const std::optional<Texts>& newCrc32, ResultCallback resultCallback,
                                        Action mergeProcCallback, bool copyZipComment, Action endCallback) {
  Log::InfoToFile("[delegate_PatchFiles]Start");
  if (const int32_t fault = CheckLists({&oldFileList, &newFileList, &diffFileList, &oldCrc32, &newCrc32})) {
    if (resultCallback) resultCallback(fault);
    if (endCallback) endCallback();
    return;
  }

  const auto pool = New<PatchPool>();
  pool->OnResult = std::move(resultCallback);
  pool->OnProgress = std::move(mergeProcCallback);
  pool->OnEnd = std::move(endCallback);
  const ResultCallback fail = BindWeak(pool, &PatchPool::Fail);  // weakly, since a stopped pool keeps its pending jobs
  for (size_t index = 0; index < oldFileList->size(); ++index) {
    pool->addTask(std::bind_front(PatchAction, (*oldFileList)[index], (*diffFileList)[index], (*newFileList)[index],
                                  (*oldCrc32)[index], (*newCrc32)[index], fail, copyZipComment));
  }
  pool->Start();
}

void PatchDelegate::PatchAction(const std::string& oldFile, const std::string& diffFile, const std::string& newFile,
                                const std::string& oldCrcStr, const std::string& newCrcStr,
                                const ResultCallback& result, bool copyZipComment) {
  const auto fail = [&](int32_t code, const std::string& line) {
    Log::InfoToFile(line);
    if (result) result(code);
  };

  Log::InfoToFile("PatchAction newFile:" + newFile);
  if (const auto crc = CrcTextOf(oldFile); crc != oldCrcStr) {
    return fail(kOldCrcDiffers, "PatchFiles Error oldCrc:" + oldCrcStr + " CaclCrc:" + crc.value_or("") +
                                    " oldFile:" + oldFile + " diffFile:" + diffFile + " newFile:" + newFile);
  }

  Log::InfoToFile("StartPatch newFile:" + newFile + "   oldFile:" + oldFile + "   diffFile:" + diffFile);
  FilePatch::Patch({oldFile, newFile, diffFile}, copyZipComment);
  Log::InfoToFile("EndPatch newFile:" + newFile);

  if (const auto crc = CrcTextOf(newFile); crc != newCrcStr) {
    return fail(kNewCrcDiffers,
                "PatchFiles Error newCrc:" + newCrcStr + " CaclCrc:" + crc.value_or("") + " newFile:" + newFile);
  }
  Log::InfoToFile("EndPatchAction newFile:" + newFile);
}

uint32_t PatchDelegate::delegate_Patch(const Texts& pathList, bool copyZipComment) {
  Log::InfoToFile("[delegate_Patch]");
  return GetModifiedCRC(PatchSingleFile(pathList, copyZipComment));
}

void PatchDelegate::delegate_PatchInThread(Texts pathList, Delegate<void(uint32_t)> result, bool copyZipComment) {
  Log::InfoToFile("[delegate_PatchInThread]");
  RunInThread(std::bind_front(delegate_Patch, std::move(pathList), copyZipComment), std::move(result));
}

std::string PatchDelegate::delegate_PatchAndIgnoreStripComment(const Texts& pathList, bool copyZipComment) {
  Log::InfoToFile("[delegate_PatchAndIgnoreStripComment]");
  return FileUtils::getCRCString(PatchSingleFile(pathList, copyZipComment));
}

void PatchDelegate::delegate_PatchInThreadAndIgnoreStripComment(Texts pathList,
                                                                Delegate<void(const std::string&)> result,
                                                                bool copyZipComment) {
  Log::InfoToFile("[delegate_PatchInThread]");
  RunInThread(std::bind_front(delegate_PatchAndIgnoreStripComment, std::move(pathList), copyZipComment),
              std::move(result));
}

uint32_t PatchDelegate::GetModifiedCRC(const std::string& path) {
  FileStream file(path);
  const std::optional<Bytes> comment = BinaryPatchUtility::GetComment(file).value_or(Bytes());
  file.SetPosition(0);

  uint32_t crc = 0;
  Bytes block(kCrcBlockSize);
  for (int64_t left = file.Length() - std::ssize(*comment); left > 0; left -= kCrcBlockSize) {
    const auto size = static_cast<int32_t>(std::min(left, kCrcBlockSize));
    BinaryPatchUtility::ReadExactly(file, block, 0, size, comment);
    crc = Crc32(ByteView(block).first(size), crc);
  }
  Log::InfoToFile(Concat("[GetModifiedCRC] crc:", crc));
  return crc;
}

uint32_t PatchDelegate::delegate_GetModifiedCRC(const std::string& path) {
  Log::InfoToFile("[delegate_GetModifiedCRC] path:" + path);
  return path.empty() ? 0 : GetModifiedCRC(path);
}

void PatchDelegate::delegate_GetModifiedCRCInThread(std::string path, Delegate<void(uint32_t)> result) {
  RunInThread(std::bind_front(delegate_GetModifiedCRC, std::move(path)), std::move(result));
}

int32_t PatchDelegate::delegate_GetCompositeSize() { return BinaryPatchUtility::GetCompositeSize(); }

}  // namespace RQFrame
