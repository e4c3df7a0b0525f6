// A picture's way in and out of PNG and JPEG files.

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>
// After <jpeglib.h>, whose version it tests.
#include <jerror.h>

#include "base/Errors.h"
#include "base/ScopeExit.h"
#include "engine/graphics/textures/Picture.h"

namespace Engine {
namespace {

// Allocates by what the header says, before any pixel is decoded. A size beyond the limits counts
// as a fault of the file, as `Decode` promises.
Picture BlankOfClaimedSize(uint32_t width, uint32_t height) try {
  return {TruncateToInt(width), TruncateToInt(height)};
} catch (const OutOfRangeError& error) {
  throw FormatError(error.what());
}

Picture DecodePng(ByteView file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // Frees libpng's state on every way out, including the exceptions below.
  const ScopeExit release([&] { png_image_free(&image); });
  const auto check = [&](int succeeded) {
    if (!succeeded) throw FormatError(std::string("the PNG file is damaged: ") + image.message);
  };

  check(png_image_begin_read_from_memory(&image, file.data(), file.size()));
  Picture picture = BlankOfClaimedSize(image.width, image.height);
  // Has to be set between the two read calls: the first one resets the struct, the second converts
  // to this format. Any PNG thus arrives as four bytes for each pixel.
  image.format = PNG_FORMAT_RGBA;
  // Takes 16-bit files that state no colour encoding as sRGB rather than linear.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  // A negative stride puts the bottom row first.
  check(png_image_finish_read(&image, nullptr, picture.Pixels().data(), -4 * picture.Width(), nullptr));
  return picture;
}

/// libjpeg reports an error by a long jump, so each step runs in a frame that has nothing to destruct.
class JpegReader {
 public:
  // The default handlers come first, then two are replaced. The decoder points back at this object
  // and its `errors_`, so a reader must stay where it was built.
  JpegReader() {
    decoder_.err = jpeg_std_error(&errors_);
    decoder_.client_data = this;
    errors_.error_exit = &Fail;
    // A cut or damaged file is a mere warning to the library, which fills the rest with grey.
    errors_.emit_message = [](j_common_ptr decoder, int level) {
      // Levels below 0 are warnings; the others are trace messages and are dropped. Stray bytes
      // between markers are tolerated.
      if (level < 0 && decoder->err->msg_code != JWRN_EXTRANEOUS_DATA) Fail(decoder);
    };
  }
  ~JpegReader() { jpeg_destroy_decompress(&decoder_); }

  Picture Read(ByteView file) {
    Step([&] {
      jpeg_create_decompress(&decoder_);
      jpeg_mem_src(&decoder_, file.data(), file.size());
      jpeg_read_header(&decoder_, TRUE);
    });
    // Made between the steps, since the size is known only after the header. A jump out of the
    // second step ends in `Step`, whose exception then destroys the picture normally.
    Picture picture = BlankOfClaimedSize(decoder_.image_width, decoder_.image_height);
    Step([&] {
      // Must follow the header, which sets a default, and precede the start.
      decoder_.out_color_space = JCS_EXT_RGBA;
      jpeg_start_decompress(&decoder_);
      // JPEG rows come from the top, so a height of 3 fills rows 2, 1 and 0.
      for (int y = picture.Height(); y-- > 0;) {
        auto* row = reinterpret_cast<JSAMPROW>(&picture.At(0, y));
        jpeg_read_scanlines(&decoder_, &row, 1);
      }
    });
    return picture;
  }

 private:
  static void Fail(j_common_ptr decoder) {
    auto& reader = *static_cast<JpegReader*>(decoder->client_data);
    decoder->err->format_message(decoder, reader.message_);
    std::longjmp(reader.escape_, 1);
  }

  // `setjmp` returns 0 at first and the step runs; after `Fail` it returns 1 and the error becomes
  // an exception. `escape_` is valid only while this call lasts.
  void Step(const auto& step) {
    if (setjmp(escape_)) throw FormatError(std::string("the JPEG file is damaged: ") + message_);
    step();
  }

  // Zeroed, so that the destructor finds nothing to release if creation failed.
  jpeg_decompress_struct decoder_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf escape_{};
  char message_[JMSG_LENGTH_MAX]{};
};

Bytes WithoutAlpha(std::span<const Color32> pixels) {
  Bytes bytes(pixels.size() * 3);
  uint8_t* next = bytes.data();
  for (const Color32& pixel : pixels) {
    *next++ = pixel.r;
    *next++ = pixel.g;
    *next++ = pixel.b;
  }
  return bytes;
}

}  // namespace

Picture Picture::Decode(ByteView file) {
  if (AsText(file).starts_with("\x89PNG")) return DecodePng(file);
  if (AsText(file).starts_with("\xFF\xD8")) return JpegReader().Read(file);
  throw FormatError("the bytes are neither a PNG nor a JPEG file");
}

Bytes Picture::EncodeToPng() const {
  // Refuses a default-constructed picture, which is 0 by 0.
  CheckSize(width_, height_);
  const bool is_opaque = std::ranges::all_of(pixels_, [](Color32 pixel) { return pixel.a == 255; });
  // Has to outlive the write, because `pixels` may point into it.
  const Bytes opaque_pixels = is_opaque ? WithoutAlpha(pixels_) : Bytes();
  const void* pixels = is_opaque ? static_cast<const void*>(opaque_pixels.data()) : pixels_.data();

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = is_opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer; the write replaces it with the true size, to which the file is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Bytes file(size);
  // Negative because the pixels start with the bottom row and a PNG with the top one.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels, stride, nullptr)) {
    throw InvalidOperationError(std::string("the picture could not be encoded: ") + image.message);
  }
  file.resize(size);
  return file;
}

}  // namespace Engine
