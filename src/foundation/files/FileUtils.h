#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/io/BinaryReader.h"
#include "base/io/BinaryWriter.h"
#include "base/io/FileStream.h"
#include "base/objects/Delegate.h"
#include "base/reflection/Serialization.h"
#include "base/values/Json.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class ZipFile;

/// The client's access to files, by the kinds of `DefinitionCfg`. A failure is thrown unless the operation says that
/// it logs. Whole files are replaced in one step. Any thread.
struct FileUtils {
  /// Bytes that the writer scrambles where they lie. `std::nullopt` deletes the file.
  using Content = std::optional<std::span<uint8_t>>;
  using Lines = std::vector<std::string>;

  /// Where the scramble of every Ione file starts.
  static constexpr int32_t SEED_IONE = 0x2D5A93B6;

  // By kind. A `verifyCrc` other than 0 is the CRC-32 that the plain content must have; a mismatch is logged.

  /// Nothing for a missing file or a CRC mismatch.
  static std::optional<Bytes> ReadDataFromFile(const std::string& filePath, bool toneFlag = false,
                                               bool honeFlag = false, bool ioneFlag = false, int64_t verifyCrc = 0);
  /// Creates the folder. Logs a failure and gives false.
  static bool WriteDataToFile(const std::string& filePath, Content bytes, bool toneFlag = false, bool honeFlag = false,
                              bool ioneFlag = false, int64_t verifyCrc = 0);

  /// These four take the kind from the path's extension. A `dataType` that ends in a kind's extension says that `data`
  /// is already in its stored form. A missing file is the empty text, and a byte-order mark stays.
  static std::optional<Bytes> ReadAllData(const std::string& path);
  static bool WriteAllData(const std::string& path, Content data,
                           std::optional<std::string_view> dataType = std::nullopt, int64_t verifyCrc = 0);
  static std::string ReadAllText(const std::string& path);
  static bool WriteAllText(const std::string& path, std::string_view txt);

  /// The plain content, in memory; null for a missing file.
  static std::shared_ptr<Stream> openStream(const std::string& path, bool toneFlag, bool honeFlag, bool ioneFlag);

  /// The forms that take a stream close it.
  static std::optional<Lines> ReadAllLines(const std::string& path, bool toneFlag, bool honeFlag, bool ioneFlag);
  static Lines ReadAllLines(std::shared_ptr<Stream> stream);
  static void WriteAllLines(const std::string& path, const Lines& contents, bool toneFlag, bool honeFlag,
                            bool ioneFlag);
  static void WriteAllLines(Stream& writer, const Lines& contents);

  /// The bytes as they are, into a folder that exists. Logs a failure and gives false.
  static bool WriteAllBytes(const std::string& path, ByteView data);

  // JSON.

  /// ".tone" and ".ione" files are unscrambled; all others are plain text. Only a missing or empty ".tone" file gives
  /// null. Text that is not JSON throws `FormatError`.
  static Json GetJsonFromFile(const std::string& filePath);
  /// The same on a worker. `callback` runs on the main thread, with null after a failure, which is logged.
  static void LoadJsonFromFileAnsyn(std::string filePath, Delegate<void(const Json&)> callback);

  // Zip archives. An empty password is none.

  /// Extracts every file that stays inside `outFolder`, as Ione files with `encryptFlag`, and closes the archive.
  /// A failure to open the archive is thrown; a later one is logged and gives false, and earlier files stay.
  static bool ExtractZipFile(const std::string& archiveFileName, const std::string& outFolder,
                             const std::string& password = {}, bool encryptFlag = false);
  static bool ExtractZipFile(Stream& stream, const std::string& outFolder, const std::string& password = {},
                             bool encryptFlag = false);
  static bool ExtractZipFile(ZipFile& zipFile, const std::string& outFolder, const std::string& password = {},
                             bool encryptFlag = false);
  /// The same on a worker. `callback` runs on the main thread, with 0, or with -1 after a failure, which is logged.
  static void ExtractZipFileInThread(std::string archiveFileName, std::string outFolder, std::string password,
                                     Delegate<void(int)> callback, bool encryptFlag = false);
  static int64_t GetExtractedZipSize(const std::string& filePath, const std::string& password = {});

  /// Deletes the files that the list names, one to a line, below `destPath` and nowhere else.
  static void removeFileList(const std::string& removeList_FileName, const std::string& destPath);

  // Checks and digests, of the bytes as they are on disk. The CRC of a missing file is 0.

  static uint32_t getCRC(const std::string& path);
  static uint32_t getCRC(ByteView data, int offset, int count);
  /// Eight upper-case digits.
  static std::string getCRCString(const std::string& path);
  /// The CRC of up to `length` bytes from `offset`. Gives how many there were. Logs a failure, and `crc` is then 0.
  static int64_t TryGetCRC(const std::string& path, uint32_t& crc, int64_t offset, int64_t length);
  /// 32 upper-case digits.
  static std::string getMD5(const std::string& path);
  /// -1 for a missing file.
  static int64_t getFileLength(const std::string& path);

  // Files and folders.

  static bool Exists(const std::string& path);
  static void Delete(const std::string& path);
  /// Fails when the destination exists.
  static void Move(const std::string& sourceFileName, const std::string& destFileName);
  static bool IsExistsDirectory(const std::string& path);

  /// These three log a failure. The copy is of one file, and replaces what is at `pathDes`.
  static void CreateDirectory(const std::string& path);
  static void DeletedDirectory(const std::string& foldPath);
  static void copyFileFromDirectory(const std::string& pathSrc, const std::string& pathDes);

  /// The free bytes of the storage that holds the persistent data, as Android tells them.
  static int64_t GetAvailableSpace();

  // Plain text, whatever the extension.

  static void FsWriteAllText(const std::string& path, std::string_view content);
  static void FsWriteAllLine(const std::string& path, const Lines& content);
  static std::string FsReadAllText(const std::string& path);
  static Lines FsReadAllLine(const std::string& path);
  /// The lines up to the first failure, which is not reported.
  static Lines readStringsFromFile(const std::string& path);
  static std::optional<std::string> convertByteArrayToString(std::optional<ByteView> bytes);

  // Binary streams. Opening, writing and reading log a failure, a null argument included, and give null or -1.

  static std::shared_ptr<FileStream> FileOpen(const std::string& path, FileMode fileMode, FileAccess fileAccess);
  static std::shared_ptr<BinaryWriter> CreateBinaryWriter(const std::shared_ptr<FileStream>& fStream);
  static std::shared_ptr<BinaryReader> CreateBinaryReader(const std::shared_ptr<FileStream>& fStream);
  static void BwWrite(const std::shared_ptr<BinaryWriter>& bw, int32_t value);
  static void BwWrite(const std::shared_ptr<BinaryWriter>& bw, std::string_view value);
  static int32_t BrReadInt32(const std::shared_ptr<BinaryReader>& br);
  static std::optional<std::string> BrReadString(const std::shared_ptr<BinaryReader>& br);

  /// Null is passed over.
  static void FileStreamClose(const std::shared_ptr<FileStream>& fStream);
  static void BinaryWriterClose(const std::shared_ptr<BinaryWriter>& bw);
  static void BinaryReaderClose(const std::shared_ptr<BinaryReader>& br);

  // Graphs of registered objects; see Serialization.h.

  static Bytes SerializeToBinary(const Value& obj) { return Serialize(obj, SerialForm::Binary); }
  static Bytes SerializeToXml(const Value& obj) { return Serialize(obj, SerialForm::Xml); }
  static Value DeserializeWithBinary(ByteView data) { return Deserialize(data, SerialForm::Binary); }

  template <class T>
  static T DeserializeWithXml(ByteView data) {
    return Deserialize(data, SerialForm::Xml, TypeOf<T>()).template As<T>();
  }

  /// Reads the binary form. A missing file is created empty, and so fails.
  template <class T>
  static T DeserializeFilePath(const std::string& filePath) {
    const Bytes data = FileStream(filePath, FileMode::OpenOrCreate, FileAccess::Read).ReadToEnd();
    return Deserialize(data, SerialForm::Binary, TypeOf<T>()).template As<T>();
  }
};

}  // namespace RQFrame
