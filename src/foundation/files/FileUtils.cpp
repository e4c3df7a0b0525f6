/*
 * Reads, writes and checks files, where flags or the path's extension choose a header or a
 * scramble. `ReadDataFromFile` skips the header, unscrambles and then checks the CRC;
 * `WriteDataToFile` checks first and scrambles afterwards, so both compare the content as the
 * caller holds it. The calls that go by extension rest on this pair, while the `Fs` calls go round
 * it and treat the file as plain text.
 */
#include "foundation/files/FileUtils.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/containers/Slice.h"
#include "base/crypto/Crc32.h"
#include "base/crypto/Encodings.h"
#include "base/crypto/Md5.h"
#include "base/io/Files.h"
#include "base/io/MemoryStream.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "base/values/JsonAccess.h"
#include "engine/app/Application.h"
#include "foundation/files/CRC.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/IoneStreamReader.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "foundation/system/Native.h"
#include "foundation/text/ByteHelper.h"
#include "platform/java/JavaObject.h"

namespace RQFrame {
namespace {

constexpr ByteView kHoneHeader = DefinitionCfg::FileHeaderSupport;

// The extensions differ, so at most one flag is set by `Of`. Only the very end of the path counts,
// and case matters: "a.tone.bak" and "a.TONE" are both plain.
struct Kind {
  bool Tone = false;
  bool Hone = false;
  bool Ione = false;

  static Kind Of(std::string_view path) {
    return {path.ends_with(DefinitionCfg::Ext_ToneFile), path.ends_with(DefinitionCfg::Ext_HoneFile),
            path.ends_with(DefinitionCfg::Ext_IoneFile)};
  }

  bool IsPlain() const { return !Tone && !Hone && !Ione; }
};

// An expected 0 means no check, so content whose real CRC is 0 cannot be demanded. The comparison
// is made in 64 bits: -1 never matches 0xFFFFFFFF.
bool CrcMatches(std::string_view complaint, ByteView content, int64_t expected) {
  if (expected == 0) return true;
  const uint32_t crc = Crc32(content);
  if (crc != expected) Log::Error(Concat(complaint, expected, " crc:", crc));
  return crc == expected;
}

// Content that already begins with the header gets no second one. That is logged but does not stop
// the write, and the file still starts with a single header.
void WriteHoneHeader(Stream& file, ByteView content, const std::string& path) {
  if (AsText(content).starts_with(AsText(kHoneHeader))) {
    Log::Error("[WriteDataToFile] error filePath:" + path);
  } else {
    file.Write(kHoneHeader);
  }
}

// The last line gets its line feed too: "a" and "b" become the four bytes "a\nb\n", and no lines
// become no bytes.
Bytes LinesAsBytes(const FileUtils::Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return ToBytes(text);
}

// The characters are gathered as UTF-16 and converted together, since a surrogate pair arrives as
// two reads and neither half can be converted alone. The seed must be set before the first read.
std::string ReadIoneText(const std::string& path) {
  IoneStreamReader reader(path);
  reader.SetSeed(FileUtils::SEED_IONE);
  std::u16string text;
  for (int character; (character = reader.Read()) >= 0;) text += static_cast<char16_t>(character);
  return ToUtf8(text);
}

}  // namespace

std::optional<Bytes> FileUtils::ReadDataFromFile(const std::string& filePath, bool toneFlag, bool honeFlag,
                                                 bool ioneFlag, int64_t verifyCrc) {
  if (!Exists(filePath)) return std::nullopt;
  FileStream file(filePath);
  // `Seek` gives the new position, which may lie past the end. A file of exactly 80 bytes passes
  // and has empty content; one of 79 throws.
  if (honeFlag && file.Seek(std::ssize(kHoneHeader), SeekOrigin::Begin) > file.Length()) {
    throw EndOfStreamError(filePath + " is shorter than its header.");
  }
  Bytes content = file.ReadToEnd();
  if (toneFlag) RQUtil::DecryptTone(content);
  if (int32_t seed = SEED_IONE; ioneFlag) RQUtil::DecryptIone(content, seed);
  if (!CrcMatches("[ReadDataFromFile] ERROR verifyCrc failed:", content, verifyCrc)) return std::nullopt;
  return content;
}

bool FileUtils::WriteDataToFile(const std::string& filePath, Content bytes, bool toneFlag, bool honeFlag, bool ioneFlag,
                                int64_t verifyCrc) {
  // No content deletes the file without looking at `verifyCrc`, whereas an empty span goes on and
  // writes an empty file.
  if (!bytes) {
    Delete(filePath);
    return true;
  }
  // This has to come before the scramble, which overwrites the caller's bytes.
  if (!CrcMatches("[WriteDataToFile] ERROR verifyCrc failed:", *bytes, verifyCrc)) return false;
  // The header test must see the bytes before they are scrambled. `Commit` comes last, so an
  // earlier exception leaves the old file in place. The caller's buffer may be scrambled by then,
  // so writing it again would scramble it twice.
  const auto write = [&] {
    CreateFolder(FolderOf(filePath));
    ReplacingFile file(filePath);
    if (honeFlag) WriteHoneHeader(file, *bytes, filePath);
    if (toneFlag) RQUtil::EncryptTone(*bytes);
    if (int32_t seed = SEED_IONE; ioneFlag) RQUtil::EncryptIone(*bytes, seed);
    file.Write(*bytes);
    file.Commit();
  };
  return Log::Try(write, "filePath:" + filePath);
}

std::optional<Bytes> FileUtils::ReadAllData(const std::string& path) {
  const Kind kind = Kind::Of(path);
  return ReadDataFromFile(path, kind.Tone, kind.Hone, kind.Ione);
}

bool FileUtils::WriteAllData(const std::string& path, Content data, std::optional<std::string_view> dataType,
                             int64_t verifyCrc) {
  // With a `dataType` of "x.tone" the empty `Kind` switches off header and scramble, and
  // `verifyCrc` then applies to the stored form. With none, or with one like "txt", the path
  // decides.
  const Kind kind = Kind::Of(dataType.value_or("")).IsPlain() ? Kind::Of(path) : Kind();
  return WriteDataToFile(path, data, kind.Tone, kind.Hone, kind.Ione, verifyCrc);
}

std::string FileUtils::ReadAllText(const std::string& path) {
  return ByteHelper::Utf8ToStr(ReadAllData(path).value_or(Bytes()));
}

bool FileUtils::WriteAllText(const std::string& path, std::string_view txt) {
  // The writer may scramble in place, so it gets a copy and the caller's text stays as it was.
  Bytes bytes = ToBytes(txt);
  return WriteAllData(path, bytes);
}

std::shared_ptr<Stream> FileUtils::openStream(const std::string& path, bool toneFlag, bool honeFlag, bool ioneFlag) {
  auto content = ReadDataFromFile(path, toneFlag, honeFlag, ioneFlag);
  return content ? std::make_shared<MemoryStream>(std::move(*content)) : nullptr;
}

std::optional<FileUtils::Lines> FileUtils::ReadAllLines(const std::string& path, bool toneFlag, bool honeFlag,
                                                        bool ioneFlag) {
  const auto stream = openStream(path, toneFlag, honeFlag, ioneFlag);
  return stream ? std::optional(ReadAllLines(stream)) : std::nullopt;
}

FileUtils::Lines FileUtils::ReadAllLines(std::shared_ptr<Stream> stream) {
  return SplitLines(StreamReader(std::move(stream)).ReadToEnd());
}

void FileUtils::WriteAllLines(const std::string& path, const Lines& contents, bool toneFlag, bool honeFlag,
                              bool ioneFlag) {
  Bytes bytes = LinesAsBytes(contents);
  WriteDataToFile(path, bytes, toneFlag, honeFlag, ioneFlag);
}

void FileUtils::WriteAllLines(Stream& writer, const Lines& contents) {
  writer.Write(LinesAsBytes(contents));
  writer.Close();
}

bool FileUtils::WriteAllBytes(const std::string& path, ByteView data) {
  return Log::Try([&] { ReplaceFile(path, data); });
}

Json FileUtils::GetJsonFromFile(const std::string& filePath) {
  const Kind kind = Kind::Of(filePath);
  // These two readers open the file directly, so a missing file is an error here. Only the Tone
  // branch below goes through `ReadAllText`, which turns it into empty text and so into null.
  if (!kind.Tone) return ParseJson(kind.Ione ? ReadIoneText(filePath) : FsReadAllText(filePath));
  const std::string text = ReadAllText(filePath);
  return text.empty() ? Json() : ParseJson(text);
}

uint32_t FileUtils::getCRC(const std::string& path) { return Exists(path) ? CRC::DigestOfFile(path) : 0; }

uint32_t FileUtils::getCRC(ByteView data, int offset, int count) {
  // A null view gives 0 before `offset` and `count` are checked against it.
  return data.data() ? Crc32(Slice(data, offset, count)) : 0;
}

// "X8" pads with zeros, so a CRC of 0x1A becomes "0000001A".
std::string FileUtils::getCRCString(const std::string& path) { return NumberText(getCRC(path), "X8"); }

// `covered` grows with each block but `crc` is set only after the last, so a failure midway gives
// the bytes read so far with a CRC of 0. In a file of 100 bytes, offset 40 and length 1000 cover
// 60, and offset 150 is clamped to 100 and covers none.
int64_t FileUtils::TryGetCRC(const std::string& path, uint32_t& crc, int64_t offset, int64_t length) {
  crc = 0;
  int64_t covered = 0;
  if (!Exists(path)) return covered;
  Log::Try([&] {
    FileStream file(path);
    file.SetPosition(std::clamp<int64_t>(offset, 0, file.Length()));
    CRC running;
    const auto feed = [&](ByteView block) {
      running.Update(block);
      covered += std::ssize(block);
    };
    file.ReadBlocks(feed, length);
    crc = running.GetDigest();
  });
  return covered;
}

// There is no test for existence, so a missing file throws here, unlike in `getCRC`.
std::string FileUtils::getMD5(const std::string& path) {
  FileStream file(path);
  return ToUpperHex(Md5(file));
}

int64_t FileUtils::getFileLength(const std::string& path) { return Exists(path) ? FileLength(path) : -1; }

bool FileUtils::Exists(const std::string& path) { return FileExists(path); }

void FileUtils::Delete(const std::string& path) { DeleteFile(path); }

void FileUtils::Move(const std::string& sourceFileName, const std::string& destFileName) {
  MoveFile(sourceFileName, destFileName);
}

bool FileUtils::IsExistsDirectory(const std::string& path) { return FolderExists(path); }

void FileUtils::CreateDirectory(const std::string& path) {
  Log::Try([&] { CreateFolder(path); });
}

void FileUtils::DeletedDirectory(const std::string& foldPath) {
  Log::Try([&] { DeleteFolder(foldPath); });
}

// Only an `IOError` is logged; other exceptions reach the caller.
void FileUtils::copyFileFromDirectory(const std::string& pathSrc, const std::string& pathDes) {
  try {
    CopyFile(pathSrc, pathDes);
  } catch (const IOError& error) {
    Log::Exception(error);
  }
}

int64_t FileUtils::GetAvailableSpace() {
  return Native::JNICall([] {
    const JavaObject storage = JavaClass("android.os.StatFs").New(Application::PersistentDataPath());
    // The block count is widened before multiplying: 1000000 blocks of 4096 bytes are 4096000000,
    // more than 32 signed bits hold.
    return int64_t{storage.Call<int32_t>("getAvailableBlocks")} * storage.Call<int32_t>("getBlockSize");
  });
}

void FileUtils::FsWriteAllText(const std::string& path, std::string_view content) { ReplaceFile(path, content); }

void FileUtils::FsWriteAllLine(const std::string& path, const Lines& content) {
  ReplaceFile(path, LinesAsBytes(content));
}

std::string FileUtils::FsReadAllText(const std::string& path) { return StreamReader(path).ReadToEnd(); }

FileUtils::Lines FileUtils::FsReadAllLine(const std::string& path) { return SplitLines(FsReadAllText(path)); }

// Opening lies inside the `try` as well, so a missing file gives an empty list. Reading line by
// line keeps what came before a failure, which a single `ReadToEnd` would lose.
FileUtils::Lines FileUtils::readStringsFromFile(const std::string& path) {
  Lines lines;
  try {
    StreamReader reader(path);
    while (auto line = reader.ReadLine()) lines.push_back(std::move(*line));
  } catch (const IOError&) {
    // What was read is the answer.
  }
  return lines;
}

// No bytes stay distinct from empty bytes: the first give `std::nullopt`, the second an empty
// text.
std::optional<std::string> FileUtils::convertByteArrayToString(std::optional<ByteView> bytes) {
  return bytes ? std::optional(ByteHelper::Utf8ToStr(*bytes)) : std::nullopt;
}

}  // namespace RQFrame
