/*
 * Lets libzip read an archive through a `Stream`. `Archive` registers itself as the source, and
 * libzip calls back into `Serve` for bytes, positions and the size. Exceptions must not cross
 * libzip's C frames, so they are caught at that border, and failures that libzip reports become
 * `IOError`s again on the way out. The public methods reach the archive through `Open`, which
 * refuses once `Close` has run.
 */
#include "foundation/zip/ZipFile.h"

#include <zip.h>

#include <cerrno>

#include "base/io/FileStream.h"

namespace RQFrame {
namespace {

// The message is copied into the exception before unwinding lets an `ErrorRecord` free its text.
[[noreturn]] void ThrowZipError(zip_error_t* error) {
  throw IOError(std::string("Could not read the zip archive: ") + zip_error_strerror(error));
}

class ErrorRecord : public zip_error_t {
 public:
  ErrorRecord() { zip_error_init(this); }
  ErrorRecord(const ErrorRecord&) = delete;
  ~ErrorRecord() { zip_error_fini(this); }
};

}  // namespace

/// libzip's archive, reading from a `Stream`.
class ZipFile::Archive {
 public:
  explicit Archive(Stream& stream) : stream_(stream) {
    // libzip would take no bytes at all for an archive without entries.
    if (stream.Length() == 0) throw IOError("Could not read the zip archive: it is empty");
    ErrorRecord error;
    zip_source_t* source = zip_source_function_create(&ServeGuarded, this, &error);
    if (source) zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (zip_) return;
    // The source passes to libzip only when opening succeeds. Until then it must be freed here,
    // since a constructor that throws runs no destructor.
    zip_source_free(source);
    ThrowZipError(&error);
  }
  ~Archive() { zip_discard(zip_); }

  zip_t* Zip() const { return zip_; }
  Stream& Source() const { return stream_; }

 private:
  static zip_int64_t ServeGuarded(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) noexcept {
    auto& archive = *static_cast<Archive*>(self);
    try {
      return archive.Serve(data, size, command);
    } catch (...) {
      zip_error_set(&archive.stream_error_, ZIP_ER_READ, EIO);
      return -1;
    }
  }

  // Commands not listed, such as closing and freeing, need no work: the stream belongs to someone
  // else and stays open.
  zip_int64_t Serve(void* data, zip_uint64_t size, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE;
      case ZIP_SOURCE_OPEN:
        return stream_.Seek(0, SeekOrigin::Begin);
      case ZIP_SOURCE_READ:
        return static_cast<zip_int64_t>(stream_.Read({static_cast<uint8_t*>(data), size}));
      case ZIP_SOURCE_TELL:
        return stream_.Position();
      case ZIP_SOURCE_SEEK:
        stream_.SetPosition(
            zip_source_seek_compute_offset(stream_.Position(), stream_.Length(), data, size, &stream_error_));
        return 0;
      case ZIP_SOURCE_STAT:
        static_cast<zip_stat_t*>(data)->size = stream_.Length();
        static_cast<zip_stat_t*>(data)->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&stream_error_, data, size);
      default:
        return 0;
    }
  }

  Stream& stream_;
  ErrorRecord stream_error_;
  zip_t* zip_ = nullptr;
};

// The archive holds a reference to the file. `own_file_` is declared first, so it is made before
// the archive and destroyed after it.
ZipFile::ZipFile(const std::string& path)
    : own_file_(std::make_unique<FileStream>(path)), archive_(std::make_unique<Archive>(*own_file_)) {}

ZipFile::ZipFile(Stream& stream) : archive_(std::make_unique<Archive>(stream)) {}

ZipFile::~ZipFile() = default;

// Applies to entries opened from now on, so set it before `Read`.
void ZipFile::SetPassword(const std::string& password) { zip_set_default_password(Open().Zip(), password.c_str()); }

std::vector<ZipEntry> ZipFile::Entries() const {
  zip_t* zip = Open().Zip();
  std::vector<ZipEntry> entries(zip_get_num_entries(zip, 0));
  for (uint64_t index = 0; index < entries.size(); ++index) {
    zip_stat_t facts;
    // The raw flag keeps libzip from guessing the encoding of a name and converting it.
    if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &facts) != 0) ThrowZipError(zip_get_error(zip));
    entries[index] = {index, facts.name, static_cast<int64_t>(facts.size)};
  }
  return entries;
}

// Uses only the entry's index. The CRC is compared when the data ends, so `consume` may already
// have had blocks of a damaged entry when this throws; treat them as provisional until it returns.
void ZipFile::Read(const ZipEntry& entry, const std::function<void(std::span<uint8_t>)>& consume) const {
  zip_t* zip = Open().Zip();
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.Index, 0), &zip_fclose);
  if (!file) ThrowZipError(zip_get_error(zip));
  Bytes block(65536);
  while (const zip_int64_t size = zip_fread(file.get(), block.data(), block.size())) {
    if (size < 0) ThrowZipError(zip_file_get_error(file.get()));
    consume(std::span(block).first(size));
  }
}

void ZipFile::Close() {
  // Moving the archive out first makes later calls fail in `Open`, and a second `Close` do
  // nothing.
  if (const auto archive = std::move(archive_)) archive->Source().Close();
}

ZipFile::Archive& ZipFile::Open() const {
  if (!archive_) throw IOError("The zip archive is closed.");
  return *archive_;
}

}  // namespace RQFrame
