#include "update/patch/FilePatch.h"

#include <cstdio>

#include "base/io/FileStream.h"
#include "foundation/log/Log.h"
#include "update/patch/BinaryPatchUtility.h"

namespace RQFrame {

void FilePatch::Patch(const std::vector<std::string>& args, bool copyZipComment) {
  if (args.size() < 3) {
    std::fputs("Patch args is NULL\n", stderr);
    return;
  }
  Log::Try([&] {
    FileStream old_file(args[0]);
    FileStream new_file(args[1], FileMode::Create);
    BinaryPatchUtility::Apply(
        old_file, [&] { return std::make_shared<FileStream>(args[2]); }, new_file, copyZipComment);
    new_file.Close();
  });
}

}  // namespace RQFrame
