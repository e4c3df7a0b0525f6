/*
 * Reads the log files back in full at each query and leaves out the lines that were there at the
 * last clear. Only a count of lines is kept between calls, so the order of the lines must be the
 * same at every read.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/text/Text.h"
#include "foundation/log/Diagnostic.h"
#include "foundation/log/LogRecord.h"

namespace Testing {
namespace {

using namespace RQFrame;

std::vector<std::string> AllLines() {
  const auto lock = Diagnostic::LockWriting();
  // Asking for the folder would settle it, and the test may not have chosen its storage yet.
  if (!Diagnostic::CurrentFilePath()) return {};
  // Lines still buffered would be missing from the files read below.
  Diagnostic::Flush();

  std::vector<std::string> lines;
  const auto files = NewestFirst(ListFiles(Diagnostic::LogFileName(), Depth::AllLevels));
  // The list is newest first, so walking it backwards puts the oldest file's lines in front, where
  // `skipped_` counts from.
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    MemoryStream stream(ReadFile(file->FullName));
    while (const auto record = LogRecord::ReadFrom(stream)) lines.push_back(record->Line);
  }
  return lines;
}

}  // namespace

LogCapture::LogCapture() { Clear(); }

std::vector<std::string> LogCapture::Lines() const {
  constexpr std::string_view kPrefixEnd = "#: ";
  std::vector<std::string> lines = LinesWithPrefix();
  for (std::string& line : lines) line.erase(0, line.find(kPrefixEnd) + kPrefixEnd.size());
  return lines;
}

std::vector<std::string> LogCapture::LinesWithPrefix() const {
  const std::vector<std::string> lines = AllLines();
  // If log files have gone since the last clear, fewer lines may remain than were skipped; the
  // limit then gives an empty result instead of a start beyond the end.
  return {lines.begin() + static_cast<ptrdiff_t>(std::min(skipped_, lines.size())), lines.end()};
}

int LogCapture::Count(std::string_view text) const {
  const auto hasText = [text](const std::string& line) { return Engine::Contains(line, text); };
  return static_cast<int>(std::ranges::count_if(Lines(), hasText));
}

void LogCapture::Clear() { skipped_ = AllLines().size(); }

}  // namespace Testing
