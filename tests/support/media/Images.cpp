/*
 * Makes small images in memory, so that tests need no image files. PNGs and sprites start from a
 * `Picture` of one colour, while `AsJpeg` drives libjpeg directly.
 */
#include "support/media/Images.h"

#include <cstdio>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace Testing {

using namespace Engine;

Bytes SolidPng(Color color, int width, int height) {
  return Picture(width, height, Color32::From(color)).EncodeToPng();
}

std::shared_ptr<Sprite> SolidSprite(std::string name, Color color, int width, int height) {
  auto sprite = New<Sprite>(New<Texture2D>(Picture(width, height, Color32::From(color))));
  sprite->SetName(std::move(name));
  return sprite;
}

Bytes AsJpeg(Picture picture) {
  jpeg_error_mgr errors;
  // The error handler has to be in place before `jpeg_create_compress`, which can already report
  // errors through it.
  jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&encoder);
  // The compressed picture must fit these 65536 bytes: libjpeg would continue a longer one in a
  // buffer of its own.
  Bytes file(1 << 16);
  unsigned char* start = file.data();
  unsigned long size = file.size();
  jpeg_mem_dest(&encoder, &start, &size);
  encoder.image_width = picture.Width();
  encoder.image_height = picture.Height();
  encoder.input_components = 4;
  encoder.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  // JPEG stores the top row first and `Picture` the bottom one, so a height of 4 gives rows 3, 2,
  // 1, 0.
  for (int y = picture.Height(); y-- > 0;) {
    JSAMPROW row = &picture.At(0, y).r;
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  // Finishing has set `size` to the bytes written.
  file.resize(size);
  return file;
}

}  // namespace Testing
