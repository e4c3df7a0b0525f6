#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Patches files on worker threads, and checks their CRCs. Callbacks run on the main thread, through the system
/// manager, which must exist; a null callback is skipped.
///
/// A CRC text is what `FileUtils::getCRCString` gives, and its case matters.
struct PatchDelegate {
  using Texts = std::vector<std::string>;
  using ResultCallback = Delegate<void(int32_t code)>;

  static constexpr int32_t Max_Thread = 5;

  // The result codes.
  static constexpr int32_t kSuccess = 0;
  static constexpr int32_t kListMissing = 1;
  static constexpr int32_t kListLengthsDiffer = 2;
  /// Also when the file cannot be read.
  static constexpr int32_t kOldCrcDiffers = 3;
  static constexpr int32_t kNewCrcDiffers = 4;

  /// Patches entry i of the lists, `Max_Thread` files at a time.
  ///
  /// `resultCallback` gets `kSuccess` once, or else a code for each failure: the first stops the pool, but files that
  /// are under way are finished, and may fail too. Faults of the lists themselves are reported inside this call.
  /// `mergeProcCallback` runs whenever a worker looks for its next file.
  /// `endCallback` comes last, once in every case. Until then, workers may still be writing.
  static void delegate_PatchFiles(const std::optional<Texts>& oldFileList, const std::optional<Texts>& newFileList,
                                  const std::optional<Texts>& diffFileList, const std::optional<Texts>& oldCrc32,
                                  const std::optional<Texts>& newCrc32, ResultCallback resultCallback,
                                  Action mergeProcCallback, bool copyZipComment, Action endCallback = nullptr);

  /// One patch between its two checks, on the calling thread. `result` is called, there, only on failure.
  static void PatchAction(const std::string& oldFile, const std::string& diffFile, const std::string& newFile,
                          const std::string& oldCrcStr, const std::string& newCrcStr, const ResultCallback& result,
                          bool copyZipComment);

  // Single files. `pathList` is the old file, the new file and the patch. Where the plain form would throw, the form
  // that runs on a thread logs the error and delivers 0 or the empty text.

  /// Gives `GetModifiedCRC` of the new file.
  static uint32_t delegate_Patch(const Texts& pathList, bool copyZipComment);
  static void delegate_PatchInThread(Texts pathList, Delegate<void(uint32_t crc)> result, bool copyZipComment);

  /// Gives the new file's CRC text.
  static std::string delegate_PatchAndIgnoreStripComment(const Texts& pathList, bool copyZipComment);
  static void delegate_PatchInThreadAndIgnoreStripComment(Texts pathList, Delegate<void(const std::string& crc)> result,
                                                          bool copyZipComment);

  /// The CRC-32 that a ZIP archive would have without its comment. Of any other file, the last two bytes count as zero.
  static uint32_t GetModifiedCRC(const std::string& path);
  /// The same, but 0 for the empty path.
  static uint32_t delegate_GetModifiedCRC(const std::string& path);
  static void delegate_GetModifiedCRCInThread(std::string path, Delegate<void(uint32_t crc)> result);

  static int32_t delegate_GetCompositeSize();
};

}  // namespace RQFrame
