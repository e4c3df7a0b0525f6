/*
 * Checks textures in memory: decoding pictures, refusing cut or oversized ones, and the pool of
 * temporary render textures. A small two-coloured flag serves as the source for the encoded files,
 * which the tests then shorten or alter byte by byte.
 */
#include "base/crypto/Crc32.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "support/Frames.h"
#include "support/media/Images.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

/// Red below and blue above.
Picture Flag() {
  Picture picture(32, 32, {255, 0, 0});
  // The pasted picture sticks out on three sides, so this also relies on Paste cutting off what
  // does not fit.
  picture.Paste(Picture(40, 40, {0, 0, 255}), -4, 16);
  return picture;
}

TEST(TextureTest, TakesTheSizeAndPixelsOfPngAndJpegFiles) {
  Picture translucent = Flag();
  // One translucent pixel makes the alpha channel matter, while the plain flag is opaque
  // throughout.
  translucent.At(3, 4).a = 77;
  Texture2D texture(1, 1);
  for (const Picture& picture : {Flag(), translucent}) {
    ASSERT_TRUE(texture.LoadImage(picture.EncodeToPng()));
    EXPECT_TRUE(texture.Pixels() == picture);
  }

  // JPEG loses detail, so corners far from the colour border are compared by eye and not for
  // equality.
  ASSERT_TRUE(texture.LoadImage(AsJpeg(Flag())));
  EXPECT_TRUE(Shows(texture.Pixels(), 31, 0, Color::Red()));
  EXPECT_TRUE(Shows(texture.Pixels(), 0, 31, Color::Blue()));
}

TEST(TextureTest, CutFilesAreRefusedAndDamagedOnesDoNoHarm) {
  // The closing chunk of a PNG has 4 bytes each of length, type and checksum and holds no picture
  // data. Cuts within it are not tried.
  constexpr size_t kPngTrailer = 12;
  for (const Bytes& file : {Flag().EncodeToPng(), AsJpeg(Flag())}) {
    Texture2D texture(1, 1);
    for (size_t length = 0; length < file.size() - kPngTrailer; ++length) {
      ASSERT_FALSE(texture.LoadImage(ByteView(file).first(length))) << length;
    }
    EXPECT_EQ(texture.Width(), 1);

    for (size_t index = 0; index < file.size(); ++index) {
      Bytes damaged = file;
      // Flips three bits of one byte at a time. The file may load or not; what counts is that
      // decoding ends without a crash.
      damaged[index] ^= 0x83;
      texture.LoadImage(damaged);
    }
  }
}

TEST(TextureTest, AnAbsurdSizeIsRefusedBeforeAnythingIsAllocated) {
  Bytes png = Flag().EncodeToPng();
  // Width and height are big-endian at offsets 16 and 20. Setting their second bytes gives
  // 0x0F0020, which is 983072.
  png[17] = png[21] = 0x0F;  // nearly a million pixels each way
  // The checksum covers the 4 bytes of type and 13 of data from offset 12 and is stored at 29.
  // Unless it is renewed, the file could be refused for its checksum instead of its size.
  const uint32_t crc = Crc32(ByteView(png).subspan(12, 17));
  for (int index = 0; index < 4; ++index) png[29 + index] = static_cast<uint8_t>(crc >> (24 - 8 * index));
  EXPECT_THAT([&] { Picture::Decode(png); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("983072 by")));
  EXPECT_THROW(Texture2D(0, 5), OutOfRangeError);
  EXPECT_THROW(RenderTexture::GetTemporary(5, -1), OutOfRangeError);
}

TEST(TextureTest, ThePoolLendsAlikeTexturesAgainAndCountsThoseOut) {
  const auto first = RenderTexture::GetTemporary(8, 8);
  const auto second = RenderTexture::GetTemporary(8, 8);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 2);
  first->Filter = FilterMode::Point;
  RenderTexture::ReleaseTemporary(first);
  EXPECT_THROW(RenderTexture::ReleaseTemporary(first), ArgumentError);
  // Destroying a lent texture ends its loan just as releasing does.
  DestroyNow(second);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);

  // A different depth makes it another kind, so the returned texture is not lent for it. A request
  // like the first gets it back, with its filter reset.
  EXPECT_NE(RenderTexture::GetTemporary(8, 8, 24), first);
  EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
  EXPECT_EQ(first->Filter, FilterMode::Bilinear);
}

}  // namespace
}  // namespace Engine
