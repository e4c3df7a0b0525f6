#include "base/text/Utf16.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

template <class T>
T& Required(const std::shared_ptr<T>& readerOrWriter) {
  if (!readerOrWriter) throw NullReferenceError("The binary reader or writer is null.");
  return *readerOrWriter;
}

template <class T>
std::shared_ptr<T> Wrap(const std::shared_ptr<FileStream>& file, std::string_view complaint) {
  if (file) return std::make_shared<T>(file);
  Log::Error(complaint);
  return nullptr;
}

}  // namespace

std::shared_ptr<FileStream> FileUtils::FileOpen(const std::string& path, FileMode fileMode, FileAccess fileAccess) {
  std::shared_ptr<FileStream> file;
  Log::Try([&] { file = std::make_shared<FileStream>(path, fileMode, fileAccess); });
  return file;
}

std::shared_ptr<BinaryWriter> FileUtils::CreateBinaryWriter(const std::shared_ptr<FileStream>& fStream) {
  return Wrap<BinaryWriter>(fStream, "FileUtil CreateBinaryWriter fStream is null");
}

std::shared_ptr<BinaryReader> FileUtils::CreateBinaryReader(const std::shared_ptr<FileStream>& fStream) {
  return Wrap<BinaryReader>(fStream, "FileUtil CreateBinaryReader fStream is null");
}

void FileUtils::BwWrite(const std::shared_ptr<BinaryWriter>& bw, int32_t value) {
  Log::Try([&] { Required(bw).Write(value); });
}

void FileUtils::BwWrite(const std::shared_ptr<BinaryWriter>& bw, std::string_view value) {
  Log::Try([&] { Required(bw).Write(value); });
}

int32_t FileUtils::BrReadInt32(const std::shared_ptr<BinaryReader>& br) {
  int32_t value = -1;
  Log::Try([&] { value = Required(br).Read<int32_t>(); });
  return value;
}

std::optional<std::string> FileUtils::BrReadString(const std::shared_ptr<BinaryReader>& br) {
  std::optional<std::string> value;
  Log::Try([&] { value = ToValidUtf8(Required(br).ReadString()); });
  return value;
}

void FileUtils::FileStreamClose(const std::shared_ptr<FileStream>& fStream) {
  if (fStream) fStream->Close();
}

void FileUtils::BinaryWriterClose(const std::shared_ptr<BinaryWriter>& bw) {
  if (bw) bw->Close();
}

void FileUtils::BinaryReaderClose(const std::shared_ptr<BinaryReader>& br) {
  if (br) br->Close();
}

}  // namespace RQFrame
